// Typing into an input field: what its content type keeps, how a password field shows it, and
// that a field that cannot be edited takes nothing.
#include "engine/ui/input_field.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/callback.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// The constructor builds the field and its listener anew for each test, so the text starts empty
// and nothing is recorded yet.
class InputFieldTest : public UiInputTest {
 protected:
  InputFieldTest() {
    GameObject* box = MakeBox(MakeCanvas("Form"), "Code", {100, 100, 300, 80});
    field_ = box->AddComponent<InputField>();
    field_->textComponent = MakeRect(box, "Shown", {0, 0, 300, 80})->AddComponent<Text>();
    // Each end of an edit adds one entry, so a test can check how often it fired as well as with
    // which text.
    field_->onEndEdit.AddListener(Callback<void(std::string)>::FromLambda(
        [this](std::string text) { ended_.push_back(text); }));
  }

  InputField* field_ = nullptr;
  std::vector<std::string> ended_;
};

TEST_F(InputFieldTest, APinKeepsDigitsAndAPasswordShowsStars) {
  field_->contentType = InputField::ContentType::Pin;
  field_->inputType = InputField::InputType::Password;
  field_->Enter("93a5 8!");
  // The letter, the space and the exclamation mark drop out of "93a5 8!", which leaves four digits
  // and so four stars. The listener gets the digits, not the stars.
  EXPECT_EQ(field_->text, "9358");
  EXPECT_EQ(field_->textComponent->text, "****");
  EXPECT_THAT(ended_, ElementsAre("9358"));

  field_->contentType = InputField::ContentType::Standard;
  field_->inputType = InputField::InputType::Standard;
  // Entering again replaces the earlier "9358" instead of adding to it.
  field_->Enter("Tamsi 2");
  EXPECT_EQ(field_->textComponent->text, "Tamsi 2");
  EXPECT_THAT(ended_, ElementsAre("9358", "Tamsi 2"));
}

TEST_F(InputFieldTest, AFieldThatCannotBeEditedTakesNothing) {
  field_->interactable = false;
  field_->Enter("1234");
  // With interactable back on, the inactive object alone has to refuse the second text.
  field_->interactable = true;
  field_->gameObject().SetActive(false);
  field_->Enter("1234");
  EXPECT_EQ(field_->text, "");
  EXPECT_TRUE(ended_.empty());
}

}  // namespace
}  // namespace engine::testing
