# Copies SOURCE to TARGET when SOURCE exists (a missing file ships nothing).
if(EXISTS "${SOURCE}")
  file(COPY_FILE "${SOURCE}" "${TARGET}" ONLY_IF_DIFFERENT)
endif()
