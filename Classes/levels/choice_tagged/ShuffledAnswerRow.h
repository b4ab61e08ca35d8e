#pragma once

#include "Classes/levels/choice_tagged/AnswerRow.h"

namespace quillby {

/// Four answers that trade places each time the level is built. The points that the puzzle gives them are the
/// slots they are dealt onto.
class ShuffledAnswerRow : public AnswerRow {
 protected:
  void Create_PlayArea() override;
};

}  // namespace quillby
