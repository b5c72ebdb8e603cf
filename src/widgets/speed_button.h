#pragma once

#include <QImage>
#include <QToolButton>

namespace widgets {

// A push button that never takes the keyboard focus and shows a glyph, with an optional caption
// to its right. The colour of the glyph's bottom left pixel is drawn transparent.
class TSpeedButton : public QToolButton {
    Q_OBJECT
  public:
    enum class Style {
        // A bold caption beside the left half of a two-picture glyph (normal, disabled).
        Command,
        // The glyph alone.
        Tool,
    };

    TSpeedButton(QWidget* parent, const QRect& geometry, Style style, const QImage& glyph,
                 const QString& caption = {});

    Style style() const { return style_; }
    // The glyph as given, both halves of a command glyph included.
    const QImage& glyph() const { return glyph_; }

    // The part of a glyph a button shows, with its bottom left colour made transparent.
    static QImage shownGlyph(const QImage& glyph, Style style);

  private:
    Style style_;
    QImage glyph_;
};

} // namespace widgets
