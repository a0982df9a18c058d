#include "garage/CarGarageHelper.h"

namespace mr {

void CarGarageHelper::Start() {}
void CarGarageHelper::Update() {}

}  // namespace mr
