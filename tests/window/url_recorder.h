#pragma once

#include <QObject>
#include <QUrl>
#include <vector>

// Stands in for the web browser: remembers every address handed to it.
class UrlRecorder : public QObject {
    Q_OBJECT
  public:
    std::vector<QUrl> opened;

  public slots:
    void open(const QUrl& url) { opened.push_back(url); }
};
