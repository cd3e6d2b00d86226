// Opening an address (an e-mail message, a web page, a file shipped with the
// game) with the desktop's own program. Only mailto:, http:, https: and
// file: addresses are opened, through QDesktopServices::openUrl; nothing is
// ever handed to a shell. A relative file: address ("file:README.md") names
// a file in `base_folder` (the program's folder).
//
// Tests replace the opener to record the addresses instead of opening them.
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace bail::ui {

// The URL an address stands for, or an invalid QUrl for an address that is
// not opened (another scheme, or no address at all).
QUrl link_url(const QString& address, const QString& base_folder);

// Opens the address; false when it is refused or the desktop cannot open it.
bool open_link(const QString& address, const QString& base_folder);

// Test hook: the function that opens a checked URL (empty: back to
// QDesktopServices::openUrl). Returns the one it replaces.
using url_opener = std::function<bool(const QUrl&)>;
url_opener set_url_opener(url_opener opener);

}  // namespace bail::ui
