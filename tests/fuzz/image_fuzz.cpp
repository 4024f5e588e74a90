// Fuzz target for the picture reader: every input is decoded as the texture
// manager decodes a file (TGA or DDS told by the content, then stretched to
// powers of two). A decoded picture must have power-of-two sides and as many
// texels as they give; a failed one must be left empty.

#include "platform/image.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    sImage image;
    const eImageResult result = DecodeImage(data, size, image);
    const size_t texels = size_t(image.width) * image.height;
    const bool powersOfTwo = (image.width & (image.width - 1)) == 0 && (image.height & (image.height - 1)) == 0;
    const bool sound = result == eImageResult::Ok ? texels > 0 && powersOfTwo && image.texels.size() == texels
                                                 : image.texels.empty();
    if (!sound)
        std::abort();
    return 0;
}
