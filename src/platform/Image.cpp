/*
 * Fits an image's node to its sprite's size, when known.
 */
#include "platform/Image.h"

#include "platform/Engine.h"

namespace platform {

void Image::SetNativeSize() {
    if (auto native = engine().resources().SpriteSize(sprite)) node().size = *native;
}

}  // namespace platform
