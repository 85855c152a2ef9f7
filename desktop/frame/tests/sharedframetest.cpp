#include "desktop/frame/busy/busystate.h"
#include "desktop/frame/errors/reportederror.h"
#include "desktop/frame/tests/loadedlibrary.h"
#include "desktop/frame/tests/support/scriptedanswers.h"
#include "desktop/frame/tests/support/scripteddialogs.h"
#include "desktop/frame/tests/support/scriptedmessagebox.h"
#include "testsupport/core/qtprinters.h"

#include <QDialog>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdlib>

#include <dlfcn.h>

using frame::MessageButton;
using frame::MessageIcon;

namespace {

// A library loaded as creation loads the control library: by path, its
// symbols kept to itself. Whatever it shares with the program, it shares
// through the frame's one shared library.
class SharedFrameTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_library = ::dlopen(QFile::encodeName(QStringLiteral(TARVEL_FRAME_TEST_LIBRARY)).constData(),
                             RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(m_library, nullptr) << ::dlerror();
    }
    void TearDown() override
    {
        if (m_library)
            ::dlclose(m_library);
    }

    template <typename Entry>
    Entry entry(const char *name) const
    {
        void *symbol = ::dlsym(m_library, name);
        EXPECT_NE(symbol, nullptr) << name;
        return reinterpret_cast<Entry>(symbol);
    }

    void *m_library = nullptr;
    frametest::ScriptedMessageBox m_boxes;
};

TEST_F(SharedFrameTest, TheProgramsAnswererAnswersTheLibrarysBoxes)
{
    const auto errorBox = entry<LibraryErrorBox>(frametest::LibraryErrorBoxName);
    const auto confirm = entry<LibraryConfirm>(frametest::LibraryConfirmName);
    ASSERT_TRUE(errorBox && confirm);

    errorBox("The library failed");
    m_boxes.answerNext(MessageButton::Yes);
    EXPECT_TRUE(confirm("Save the changes?"));
    // No: the escape answer, which a box nobody answers would also give.
    m_boxes.answerNext(MessageButton::No);
    EXPECT_FALSE(confirm("Save the changes?"));
    m_boxes.answerNext(MessageButton::Yes);
    EXPECT_TRUE(confirm("Delete it?"));

    EXPECT_EQ(m_boxes.texts(),
              (QStringList{"The library failed", "Save the changes?", "Save the changes?", "Delete it?"}));
    ASSERT_EQ(m_boxes.count(), 4);
    EXPECT_EQ(m_boxes.shown().front().icon, MessageIcon::Error);
}

TEST_F(SharedFrameTest, TheProgramsDialogAnswererAnswersTheLibrarysInputBoxes)
{
    const auto inputBox = entry<LibraryInputBox>(frametest::LibraryInputBoxName);
    ASSERT_TRUE(inputBox);
    frametest::ScriptedAnswers dialogs;
    dialogs.answerNextInput(QStringLiteral("Ann"));
    char *answer = inputBox("Enter Authors Name", "What is your name?");
    ASSERT_NE(answer, nullptr);
    EXPECT_STREQ(answer, "Ann");
    std::free(answer);
    EXPECT_EQ(inputBox("Enter Authors Name", "What is your name?"), nullptr);
    ASSERT_EQ(dialogs.inputs().size(), 2);
    EXPECT_EQ(dialogs.inputs().front().prompt, QStringLiteral("What is your name?"));
}

TEST_F(SharedFrameTest, AStepThatFailsInTheLibraryIsShownOnceAndStopsTheProgramsCallerToo)
{
    const auto failStep = entry<LibraryFailStep>(frametest::LibraryFailStepName);
    ASSERT_TRUE(failStep);
    EXPECT_THROW(failStep("Form not created", "The list is empty"), frame::ReportedError);
    EXPECT_EQ(m_boxes.texts(), QStringList{"The list is empty\rForm not created"});
}

TEST_F(SharedFrameTest, ProgramAndLibraryShareOneBusyState)
{
    const auto setBusy = entry<LibrarySetBusy>(frametest::LibrarySetBusyName);
    const auto isBusy = entry<LibraryIsBusy>(frametest::LibraryIsBusyName);
    ASSERT_TRUE(setBusy && isBusy);

    frame::SetBusy(true, nullptr);
    EXPECT_TRUE(isBusy());
    setBusy(false);
    EXPECT_FALSE(frame::IsBusy());
    setBusy(true);
    EXPECT_TRUE(frame::IsBusy());
    frame::SetBusy(false, nullptr);
    EXPECT_FALSE(isBusy());
}

TEST_F(SharedFrameTest, TheProgramsDriverDrivesTheLibrarysDialogsAndAnswersItsPlainBoxes)
{
    const auto plainBox = entry<LibraryPlainBox>(frametest::LibraryPlainBoxName);
    const auto showDialog = entry<LibraryShowDialog>(frametest::LibraryShowDialogName);
    ASSERT_TRUE(plainBox && showDialog);

    plainBox(" Please Enter a Value To Add ");
    ASSERT_EQ(m_boxes.count(), 1);
    EXPECT_EQ(m_boxes.shown().front().icon, MessageIcon::None);

    // Without a driver on the offscreen platform nothing waits: rejected.
    EXPECT_EQ(showDialog("Master List"), int(QDialog::Rejected));
    {
        frametest::ScriptedDialogs dialogs;
        bool wasVisible = false;
        dialogs.next([&](QDialog &dialog) {
            wasVisible = dialog.isVisible() && dialog.isModal();
            dialog.accept();
        });
        EXPECT_EQ(showDialog("Master List"), int(QDialog::Accepted));
        EXPECT_TRUE(wasVisible);
        // A dialog the driver leaves open is rejected and hidden.
        EXPECT_EQ(showDialog("Check Full Name"), int(QDialog::Rejected));
        EXPECT_EQ(dialogs.captions(), (QStringList{"Master List", "Check Full Name"}));
    }
    EXPECT_EQ(frame::ModalDialogs::driver(), nullptr);
}

} // namespace
