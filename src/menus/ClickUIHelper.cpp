#include "menus/ClickUIHelper.h"

namespace mr {

void ClickUIHelper::OnEnable() {}
void ClickUIHelper::OnPointerDown(PointerEventData&) {}
void ClickUIHelper::StartGameLevel() {}

}  // namespace mr
