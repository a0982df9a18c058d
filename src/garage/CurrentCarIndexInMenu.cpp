#include "garage/CurrentCarIndexInMenu.h"

namespace mr {

void CurrentCarIndexInMenu::OnTriggerEnter2D(Collider2D&) {}

}  // namespace mr
