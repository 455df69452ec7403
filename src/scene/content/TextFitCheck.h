#pragma once
// Every text of the screens fits its box in every language, measured with the game's font as the
// renderer draws it: it neither spills out of its box (nor out of the round badge it sits on), nor
// shrinks below kSmallestTextShare of its design size to fit.

#include <vector>

#include "platform/content/ContentError.h"
#include "scene/content/ScreenContent.h"

namespace engine {
class ContentChecker;
class TextFit;
}  // namespace engine

namespace scene {

/// The smallest share of its design size a text may shrink to.
inline constexpr float kSmallestTextShare = 0.7f;

/// One error, on the element's line, for each text and language that does not fit. Texts are
/// measured at their design size times `textScale` (1 as designed; larger for a bigger-text setting).
std::vector<engine::ContentError> CheckTextFit(const ScreenContent& screens, engine::TextFit& fit, float textScale);

/// Registers the check, reading the layouts against the registrar's operations, as "text fit", at the
/// designed text size and at the larger text's (content/access.json).
void RegisterTextFitCheck(engine::ContentChecker& checker, OperationsRegistrar registerOperations);

}  // namespace scene
