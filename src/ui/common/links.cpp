/*
 * Turns an address into a URL for one of four schemes and opens it, either with QDesktopServices
 * or with a replacement opener. That opener is held in a function-local static, and set_url_opener
 * swaps it.
 */
#include "ui/common/links.h"

#include <QDesktopServices>
#include <QDir>

namespace bail::ui {

namespace {

url_opener& opener() {
    static url_opener current;
    return current;
}

}  // namespace

QUrl link_url(const QString& address, const QString& base_folder) {
    // The address is trimmed first so spaces around it are ignored; StrictMode makes a malformed
    // address invalid.
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid()) return {};
    const QString scheme = url.scheme().toLower();
    if (scheme == "mailto" || scheme == "http" || scheme == "https") {
        // A web address without a host opens nothing useful.
        if (scheme != "mailto" && url.host().isEmpty()) return {};
        return url;
    }
    if (scheme == "file") {
        const QString path = url.path();
        if (path.isEmpty()) return {};
        // "file:README.md" with base folder F becomes the local file README.md inside F.
        if (QDir::isRelativePath(path)) return QUrl::fromLocalFile(QDir(base_folder).absoluteFilePath(path));
        return QUrl::fromLocalFile(path);
    }
    return {};
}

bool open_link(const QString& address, const QString& base_folder) {
    const QUrl url = link_url(address, base_folder);
    if (!url.isValid()) return false;
    // A non-empty opener takes the place of the desktop entirely.
    if (opener()) return opener()(url);
    return QDesktopServices::openUrl(url);
}

url_opener set_url_opener(url_opener replacement) {
    // The previous opener is moved out before the replacement is stored; an empty replacement
    // restores the desktop.
    url_opener previous = std::move(opener());
    opener() = std::move(replacement);
    return previous;
}

}  // namespace bail::ui
