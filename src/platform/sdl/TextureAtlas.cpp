/*
 * Packs pictures into a few page textures, in horizontal shelves filled from left to right. Place
 * copies a picture with a repeated border into space found by Allocate, which tries the pages in
 * use, then another page, then starts over; White shares one white pixel through the same path.
 * The generation number ties it together: StartOver raises it, and a region counts as placed only
 * while its own number matches, so callers check or place again before drawing.
 */
#include "platform/sdl/TextureAtlas.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace platform::sdl {

namespace {
constexpr int kLargestPage = 2048;
constexpr std::size_t kMostPages = 4;  // at most 64 MB of a phone's memory
constexpr int kPad = 1;  // repeated edge pixels around each picture
// A shelf takes pictures up to this much lower than itself, so lines of one text size
// share shelves and a short picture does not waste a tall shelf.
constexpr float kShelfSlack = 1.3f;

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
}  // namespace

TextureAtlas::TextureAtlas(SDL_Renderer* renderer) : renderer(renderer) {
    SDL_RendererInfo info;
    // A page size left at 0 switches the atlas off: Place then refuses every new picture.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0) return;
    const int largest = std::min(info.max_texture_width, info.max_texture_height);
    pageSize = largest > 0 ? std::min(largest, kLargestPage) : kLargestPage;
}

TextureAtlas::~TextureAtlas() {
    for (Page& page : pages)
        if (page.texture) SDL_DestroyTexture(page.texture);
}

bool TextureAtlas::AddPage() {
    // Pages kept from before a start-over are reused, their shelves cleared only now.
    if (pagesInUse < pages.size()) {
        pages[pagesInUse].shelves.clear();
        pages[pagesInUse].top = 0;
        ++pagesInUse;
        return true;
    }
    if (pages.size() >= kMostPages) return false;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pageSize, pageSize);
    if (!texture) {
        pageSize = 0;  // no room on the GPU: every picture keeps a texture of its own
        return false;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    pages.push_back({texture, {}, 0});
    ++pagesInUse;
    return true;
}

void TextureAtlas::StartOver() {
    // This makes every region handed out so far stale at once, `white` included; the page textures
    // stay for reuse.
    ++generation;
    pagesInUse = 0;
}

bool TextureAtlas::AllocateOn(Page& page, int width, int height, SDL_Point& at) {
    for (Shelf& shelf : page.shelves) {
        // A picture 20 high may use a shelf from 20 to about 30 high (20 * 1.3 + 4), but one 40
        // high would waste too much.
        if (shelf.height >= height && shelf.height <= height * kShelfSlack + 4 && pageSize - shelf.used >= width) {
            at = {shelf.used, shelf.y};
            shelf.used += width;
            return true;
        }
    }
    if (pageSize - page.top < height) return false;
    page.shelves.push_back({page.top, height, width});
    at = {0, page.top};
    page.top += height;
    return true;
}

bool TextureAtlas::Allocate(int width, int height, Page*& page, SDL_Point& at) {
    for (std::size_t i = 0; i < pagesInUse; ++i) {
        if (AllocateOn(pages[i], width, height, at)) {
            page = &pages[i];
            return true;
        }
    }
    if (!AddPage()) {
        // A size of 0 means that creating a page failed; otherwise the limit was reached, and
        // after starting over the first page is empty.
        if (pageSize == 0) return false;
        StartOver();
        if (!AddPage()) return false;
    }
    page = &pages[pagesInUse - 1];
    // This fits, since Place has checked the padded size against an empty page.
    return AllocateOn(*page, width, height, at);
}

bool TextureAtlas::Place(SDL_Surface* surface, Region& region, int largestSide) {
    if (Holds(region)) return true;
    if (pageSize == 0 || !surface || surface->w <= 0 || surface->h <= 0) return false;
    const int w = surface->w, h = surface->h;
    // With the border, a page of 2048 takes sides up to 2046.
    if (std::max(w, h) > largestSide || std::max(w, h) + 2 * kPad > pageSize) return false;

    std::unique_ptr<SDL_Surface, SurfaceDeleter> converted;
    SDL_Surface* source = surface;
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        converted.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
        if (!converted) return false;
        source = converted.get();
    }
    // The picture with its edges repeated, row by row.
    const int paddedW = w + 2 * kPad, paddedH = h + 2 * kPad;
    std::vector<Uint32> pixels(static_cast<std::size_t>(paddedW) * paddedH);
    if (SDL_LockSurface(source) != 0) return false;
    for (int y = 0; y < paddedH; ++y) {
        // For a picture of 3 rows this reads 0, 0, 1, 2, 2, which repeats the first and last.
        const int from = std::clamp(y - kPad, 0, h - 1);
        // The pitch is in bytes, so the offset is applied before the cast to pixels.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(source->pixels) + from * source->pitch);
        Uint32* out = &pixels[static_cast<std::size_t>(y) * paddedW];
        std::fill(out, out + kPad, row[0]);
        std::memcpy(out + kPad, row, static_cast<std::size_t>(w) * sizeof(Uint32));
        std::fill(out + kPad + w, out + paddedW, row[w - 1]);
    }
    SDL_UnlockSurface(source);

    Page* page = nullptr;
    SDL_Point at{};
    if (!Allocate(paddedW, paddedH, page, at)) return false;
    const SDL_Rect padded{at.x, at.y, paddedW, paddedH};
    if (SDL_UpdateTexture(page->texture, &padded, pixels.data(), paddedW * static_cast<int>(sizeof(Uint32))) != 0)
        return false;
    // The region leaves out the border and is set only on success, so a failed call changes
    // nothing in it.
    region = {page->texture, {at.x + kPad, at.y + kPad, w, h}, generation};
    return true;
}

bool TextureAtlas::White(Region& region) {
    if (!Holds(white)) {
        std::unique_ptr<SDL_Surface, SurfaceDeleter> texel(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
        if (!texel) return false;
        SDL_FillRect(texel.get(), nullptr, 0xFFFFFFFF);
        if (!Place(texel.get(), white, 1)) return false;
    }
    region = white;
    return true;
}

}  // namespace platform::sdl
