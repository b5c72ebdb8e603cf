// The questions before an icon opened from a program is saved: where to, and whether a signed
// program is written without its signature.
#include "desktop/save_target_question.h"

#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Finds a button by its exact caption. A missing one is recorded as a failure that does not stop
// the test, and null is returned, so callers must assert the pointer before using it.
QAbstractButton* named(const QMessageBox& box, const QString& caption) {
    for (QAbstractButton* button : box.buttons())
        if (button->text() == caption)
            return button;
    ADD_FAILURE() << "no button " << caption.toStdString();
    return nullptr;
}

} // namespace

TEST(SaveTargetQuestion, NamesTheProgramAndTheIconAndOffersBothWays) {
    // The box is built but never run, so nothing waits for a user: the test hands the button that
    // would have been clicked to saveTargetAnswerOf.
    const auto box = desktop::makeSaveTargetBox(nullptr, "/p/tool.exe", "MAINICON");
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Icon Editor"));
    EXPECT_EQ(box->text(), QStringLiteral("The icon MAINICON was opened from /p/tool.exe. Save it "
                                          "into the program, or as an .ico file?"));
    // Exactly the two ways and Cancel; a further button would need an answer of its own.
    ASSERT_EQ(box->buttons().size(), 3);
    QAbstractButton* into = named(*box, QStringLiteral("Save into the program"));
    QAbstractButton* file = named(*box, QStringLiteral("Save as an .ico file…"));
    QAbstractButton* cancel = box->button(QMessageBox::Cancel);
    ASSERT_TRUE(into && file && cancel);
    // Enter presses the default button and Escape the escape button, so Enter saves into the
    // program and Escape leaves without saving.
    EXPECT_EQ(box->defaultButton(), into);
    EXPECT_EQ(box->escapeButton(), cancel);
    for (QAbstractButton* button : {into, file}) {
        EXPECT_FALSE(button->toolTip().isEmpty());
        // A screen reader gets the same words as the eye: the caption as the name, the tooltip as
        // the description.
        EXPECT_EQ(button->accessibleName(), button->text());
        EXPECT_EQ(button->accessibleDescription(), button->toolTip());
    }
    struct Case {
        QAbstractButton* clicked;
        desktop::SaveTarget answer;
    };
    // Has the caption and the object name of the real button but is not in the box. It must count
    // as Cancel, so an answer has to rest on which button it is and not on its texts.
    QPushButton foreign(QStringLiteral("Save into the program"));
    foreign.setObjectName(into->objectName());
    const Case cases[] = {
        {into, desktop::SaveTarget::IntoProgram}, {file, desktop::SaveTarget::IconFile},
        {cancel, desktop::SaveTarget::Cancel},    {nullptr, desktop::SaveTarget::Cancel},
        {&foreign, desktop::SaveTarget::Cancel}, // a button of no box
    };
    // A null button stands for no click and must also give Cancel; the failure text checks for it
    // before reading a caption.
    for (const Case& c : cases)
        EXPECT_EQ(desktop::saveTargetAnswerOf(*box, c.clicked), c.answer)
            << (c.clicked ? c.clicked->text().toStdString() : "none");
}

// Leaving the signature out is never the default: Enter and Escape both keep the program.
TEST(SaveTargetQuestion, TheSignatureIsLeftOutOnlyByItsOwnButton) {
    const auto box = desktop::makeUnsignedBox(nullptr, "/p/tool.exe");
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Icon Editor"));
    EXPECT_EQ(box->text(), QStringLiteral("/p/tool.exe is signed, and a new icon breaks its "
                                          "signature. Save it without the signature? It must "
                                          "then be signed again."));
    ASSERT_EQ(box->buttons().size(), 2);
    QAbstractButton* leaveOut = named(*box, QStringLiteral("Save without the signature"));
    QAbstractButton* cancel = box->button(QMessageBox::Cancel);
    ASSERT_TRUE(leaveOut && cancel);
    EXPECT_EQ(box->defaultButton(), cancel);
    EXPECT_EQ(box->escapeButton(), cancel);
    EXPECT_FALSE(leaveOut->toolTip().isEmpty());
    EXPECT_EQ(leaveOut->accessibleName(), leaveOut->text());
    // Only the button that leaves the signature out gives true; Cancel and no button at all both
    // give false.
    EXPECT_TRUE(desktop::unsignedAnswerOf(*box, leaveOut));
    EXPECT_FALSE(desktop::unsignedAnswerOf(*box, cancel));
    EXPECT_FALSE(desktop::unsignedAnswerOf(*box, nullptr));
}
