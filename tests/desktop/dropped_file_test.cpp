// Which file a drag brings to the window.
#include "desktop/dropped_file.h"

#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Each case hands droppedFile a drag payload and checks the path it returns: one local URL gives
// its path, while several URLs, a web address, a directory, plain text or a null pointer give
// nullopt. The payload from urls() is owned by a temporary that lives until the end of the full
// expression, so get() stays valid for the call.
std::unique_ptr<QMimeData> urls(const QList<QUrl>& list) {
    auto data = std::make_unique<QMimeData>();
    data->setUrls(list);
    return data;
}

TEST(DroppedFile, OnlyOneLocalFile) {
    QTemporaryDir dir;
    const QString a = dir.filePath("a.ico");
    const QString b = dir.filePath("b.ico");
    // Only a.ico is created; b.ico stays absent so that a missing file is covered too.
    QFile(a).open(QIODevice::WriteOnly);
    EXPECT_EQ(desktop::droppedFile(urls({QUrl::fromLocalFile(a)}).get()), a);
    EXPECT_EQ(desktop::droppedFile(urls({QUrl::fromLocalFile(b)}).get()), b)
        << "a missing file is Open's to report";
    EXPECT_EQ(desktop::droppedFile(urls({QUrl::fromLocalFile(a), QUrl::fromLocalFile(b)}).get()),
              std::nullopt);
    EXPECT_EQ(desktop::droppedFile(urls({QUrl("https://example.org/a.ico")}).get()), std::nullopt);
    EXPECT_EQ(desktop::droppedFile(urls({QUrl::fromLocalFile(dir.path())}).get()), std::nullopt);
    QMimeData text;
    // The text is the path of an existing file, yet only URLs count as a dropped file.
    text.setText(a);
    EXPECT_EQ(desktop::droppedFile(&text), std::nullopt);
    EXPECT_EQ(desktop::droppedFile(nullptr), std::nullopt);
}

} // namespace
