#include "tests/levels/Plays.h"

namespace quillby {
namespace {

const bool added = addPlays({
    {97, tapping("level97_Answer-Button-3"), tapping("level97_Answer-Button-1"), {"level97_Answer-Button"}},
});

}  // namespace
}  // namespace quillby
