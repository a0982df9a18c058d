/*
 * Each late update rewrites this object's text as prefix plus source text.
 */
#include "garage/TextEcho.h"

#include "engine/ui/UIText.h"

namespace mr {

void TextEcho::LateUpdate() {
    if (auto* text = gameObject->GetComponent<UIText>(); text && source) text->text = prefix + source->text;
}

}  // namespace mr
