/*
 * Builds a face by cross-fading a stack of images under `content`. A list of names selects the
 * images to show, and one routine fades those in and the rest out together. A newer list stops the
 * running fade and starts from the colours it had reached, so the face does not jump.
 */
#include "ui/story/expressions.h"

#include "engine/assets/describe.h"
#include "engine/widgets/image.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/localization/language_manager.h"

REGISTER_CLASS(Expressions, Component);
REGISTER_CLASS(CatExpressions, Expressions);
REGISTER_CLASS(GirlExpressions, Expressions);

void Expressions::Describe(ClassInfo<Expressions>& info) {
  info.Field("content", &Expressions::content)
      .Field("clearWhite", &Expressions::clearWhite)
      .Field("hideColor", &Expressions::hideColor)
      .Field("time", &Expressions::time)
      .Field("isLanguageDependant", &Expressions::isLanguageDependant);
}

// Hidden pictures are included because `SetSpritesFromStringList` has to find them in order to
// activate them.
std::vector<Ref<Image>> Expressions::Pictures() const { return content->GetAllBelow<Image>(Hidden::Include); }

std::string Expressions::LanguagePrefix() const {
  if (!isLanguageDependant) return "";
  if (LanguageManager::IsMangaLanguage()) return "Manga ";
  return LanguageManager::IsKoreanLanguage() ? "Korea " : "";
}

void Expressions::SetSpritesFromStringList(const std::vector<std::string>& spriteIDs, bool hide) {
  const std::string prefix = LanguagePrefix();
  std::vector<Ref<Image>> chosen;
  for (const Ref<Image> picture : Pictures()) {
    picture->object->SetActive(true);
    // With no names the face is cleared at once, without a fade.
    if (spriteIDs.empty()) picture->color = clearWhite;
    // The language prefix is part of the object's name: "smile" is looked up as "Manga smile" when
    // the manga set applies. A name that matches no picture is ignored.
    const auto names = [&](const std::string& id) { return picture->object->name == prefix + id; };
    if (std::ranges::any_of(spriteIDs, names)) chosen.push_back(picture);
  }
  if (spriteIDs.empty()) return;
  tempCor.Stop();
  // The manager hosts it, as this object may be hidden until the fade ends.
  tempCor = UIManager::instance->Run(SetSpritesFade(std::move(chosen), hide));
}

Routine Expressions::SetSpritesFade(std::vector<Ref<Image>> chosen, bool hide) {
  struct Fade {
    Ref<Image> picture;
    Color from, to;
  };
  std::vector<Fade> fades;
  for (const Ref<Image> picture : Pictures()) {
    // Each picture starts from its present colour and by default fades out; the chosen ones get
    // another target below.
    Fade fade{picture, picture->color, clearWhite};
    if (std::ranges::find(chosen, picture) != chosen.end()) {
      fade.to = hide ? hideColor : Color{1, 1, 1, 1};
      // A listener's new face comes in grey, not by way of white.
      if (hide && fade.from.a <= 0) fade.from = hideColor.WithAlpha(0);
    }
    fades.push_back(fade);
  }
  co_await Over(time, [&](float t) {
    for (const Fade& fade : fades) fade.picture->color = Lerp(fade.from, fade.to, t);
  });
  // Shown after the fade, so an object that was hidden appears with its face already complete.
  object->SetActive(true);
}
