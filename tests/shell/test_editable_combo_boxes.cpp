// What the user types into an editable combo box of the main program stays as typed: an entry
// of its list that begins with the typed letters, whatever their case, never completes them.
// (Typing 0.3 as the Watson exponent gave the listed 0.38.)
#include "TypingBoxes.h"
#include "WorkingWindowsTestSupport.h"

#include "substance/frmQStoffWahl.h"

#include <functional>
#include <map>
#include <string>

namespace {

class EditableComboBox : public WorkingWindowUser, public ::testing::WithParamInterface<const char*> {
protected:
    struct Box {
        std::function<QComboBox*()> open; // opens its window as the user does, with a list
        const char* typed;                // begins a listed entry (where it can, in other letter case)
    };
    std::map<std::string, Box> boxes()
    {
        return {
            {"NameCombo",
             {[this] {
                  choose("mnuStoffwahl");
                  frmQStoffWahl* choice = LoadedSubstanceChoice();
                  TypeOver(choice->NameCombo, QStringLiteral("n-Butane"));
                  PressKey(Qt::Key_Return, QStringLiteral("\r")); // found: it joins the list
                  settle();
                  return choice->NameCombo;
              },
              "N-b"}},
            {"WatsonKombi",
             {[this] {
                  auto* models = loaded<frmQModell>("frmQModell");
                  chooseEntry(models->HLVKombi, QStringLiteral("Watson correlation"));
                  return models->WatsonKombi;
              },
              "0.3"}},
            {"cmbKappa",
             {[this] {
                  choose("mnuCalc(13)"); // the polytropic process
                  frmInputProzessLinien* dialog = LoadedInputProzessLinien();
                  TypeInto(dialog->par[0], QStringLiteral("300")); // T1 fills the list
                  return dialog->cmbKappa;
              },
              "FROM"}},
        };
    }
};

TEST_P(EditableComboBox, TypedTextIsNotCompletedFromTheList)
{
    startOnTheSample();
    const Box row = boxes().at(GetParam());
    QComboBox* box = row.open();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisible());
    const QString typed = QString::fromLatin1(row.typed);
    // (Without MatchCaseSensitive, the letter case does not count.)
    ASSERT_GE(box->findText(typed, Qt::MatchStartsWith), 0);
    ASSERT_LT(box->findText(typed, Qt::MatchFixedString), 0);

    TypeOver(box, typed);
    EXPECT_EQ(box->currentText(), typed);
}

INSTANTIATE_TEST_SUITE_P(EveryEditableComboBox, EditableComboBox,
                         ::testing::Values("NameCombo", "WatsonKombi", "cmbKappa"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
