#pragma once

#include "Classes/frame/LevelFrame.h"
#include "engine/scene/TextBox.h"

namespace quillby {

/// Numbered clues with boxes to type the answers into. OK judges all the boxes at once; Clear empties them.
class TextBoxAnswer : public LevelFrame {
 protected:
  using Mode = engine::TextBoxDef::Mode;

  struct Box {
    Point at;
    Size size;
    std::vector<std::string> accepted;  ///< In lower case, and all as long as the box has room for.
    Mode mode = Mode::anyText;
  };

  struct Clue {
    std::string text;
    Point at;
    std::vector<Box> boxes;
  };

  struct Puzzle {
    std::string question;
    std::string board;        ///< The picture behind the words, which gives a clue to each.
    engine::TextBoxDef look;  ///< What all the boxes have in common.
    std::vector<Clue> clues;
    std::vector<Picture> overClues;  ///< What lies between the words and the boxes.
  };

  virtual Puzzle puzzle() const = 0;

  /// When OK has been tapped, before the boxes are judged.
  virtual void willJudge() {}

  void hideKeyboards();

  Numbered<engine::TextBox> answerBoxes;

 private:
  FrameDef frame() const final;
  void Create_PlayArea() final;
  void puzzleTouchBegan(int finger) final;
  void TimeUp() final;

  void addBox(const Box& box, engine::TextBoxDef look);
  bool allBoxesAreRight() const;
  void judge();

  Sprite* okButton = nullptr;
  Sprite* clearButton = nullptr;
  std::vector<std::vector<std::string>> acceptedTexts;  ///< For each box.
};

}  // namespace quillby
