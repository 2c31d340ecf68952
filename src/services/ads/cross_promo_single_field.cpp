/*
 * Fills one entry with a game's name and icon and links its button to the store page for as long
 * as the entry is enabled. The icon is looked up on disk first and then among the shipped content.
 */
#include "services/ads/cross_promo_single_field.h"

#include "engine/assets/content.h"
#include "engine/assets/describe.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "platform/storage/files.h"

REGISTER_CLASS(CrossPromoSingleField, Component);

namespace {

Picture IconNamed(const std::string& fileName) {
  const std::optional<std::filesystem::path> file = CrossPromoItem::IconFile(fileName);
  if (!file) return {};
  // When the cached file yields no picture, the shipped SVG of the same name is tried; an empty
  // picture comes back if that is absent too.
  if (Picture downloaded = Picture::Decode(Files::Read(*file).value_or(""))) return downloaded;
  Log::Error("ne postoji slika na putanji: {}", file->string());
  const std::string backup = "BackUpCross/" + fileName + ".svg";
  return Content::Exists(backup) ? Picture::Load(backup) : Picture();
}

}  // namespace

void CrossPromoSingleField::Describe(ClassInfo<CrossPromoSingleField>& info) {
  info.Field("gameName", &CrossPromoSingleField::gameName)
      .Field("icon", &CrossPromoSingleField::icon)
      .Field("button", &CrossPromoSingleField::button)
      .Field("crossData", &CrossPromoSingleField::crossData)
      .Operation("SetUpGameName", &CrossPromoSingleField::SetUpGameName)
      .Operation("SetUpFileName", &CrossPromoSingleField::SetUpFileName);
}

void CrossPromoSingleField::OnEnable() { button->onClick.Add(this, &CrossPromoSingleField::ClickButton); }

void CrossPromoSingleField::OnDisable() {
  if (button) button->onClick.Remove(this);
}

void CrossPromoSingleField::SetUp() {
  SetUpGameName(crossData.GetName());
  SetUpFileName(crossData.fileName);
}

void CrossPromoSingleField::SetUpGameName(const std::string& text) {
  // The name is data, so markup is off and its characters appear as written.
  gameName->markup = false;
  gameName->text = text;
}

void CrossPromoSingleField::SetUpFileName(const std::string& name) {
  icon->image = IconNamed(name);
  // Nothing here switches the object on again, so code that reuses a hidden entry has to activate
  // it.
  if (!icon->image) object->SetActive(false);
}
