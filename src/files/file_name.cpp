#include "files/file_name.h"

#include <algorithm>

namespace files {

QString extensionOf(const QString& path) {
    // "/" separates folders here as "\\" does on Windows: a "." in a folder name is no extension.
    const qsizetype at = std::max({path.lastIndexOf(u'.'), path.lastIndexOf(u'\\'),
                                   path.lastIndexOf(u':'), path.lastIndexOf(u'/')});
    if (at < 0 || path[at] != u'.')
        return {};
    QString ext = path.mid(at);
    for (QChar& ch : ext)
        if (ch >= u'a' && ch <= u'z')
            ch = QChar(ch.unicode() - u'a' + u'A');
    return ext;
}

} // namespace files
