// The program's one copy of the PNG writer (screenshots, headless pictures, the renderer's
// framebuffer reads): include <stb/stb_image_write.h> anywhere else without the define.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
