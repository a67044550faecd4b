#pragma once
// The main scene with its menus in a real window, and what a test reads of a picture of it:
// the window written to a file, a pixel by its place as fractions of the window, and the
// brightest pixel in a box.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/platform/window.hpp"
#include "game/shell/menu_fixture.hpp"

namespace game::testing {

struct Pixel {
    int r, g, b;
    int Sum() const { return r + g + b; }
};

class MenuWindowTest : public MenuTest {
protected:
    // A picture of the window, written to `file`.
    void Shot(const std::string& file) {
        std::string error;
        if (app_->window()->SavePng(file, error)) std::printf("written to %s\n", file.c_str());
        pixels_ = app_->window()->ReadPixels(w_, h_);
    }
    // The pixel at a fraction of the width and of the height from the top.
    Pixel At(float fx, float fy) const {
        const int x = std::clamp(static_cast<int>(fx * static_cast<float>(w_)), 0, w_ - 1);
        const int y = std::clamp(static_cast<int>(fy * static_cast<float>(h_)), 0, h_ - 1);
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) +
                               static_cast<std::size_t>(x)) *
                              4;
        return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
    }

    // The brightest pixel (sum of its channels) in a box given in fractions of the window.
    int Brightest(float x0, float x1, float y0, float y1) const {
        int best = 0;
        for (float fx = x0; fx <= x1; fx += 0.002f)
            for (float fy = y0; fy <= y1; fy += 0.003f) best = std::max(best, At(fx, fy).Sum());
        return best;
    }

    // How many pixels of a box given in fractions of the window pass `test`.
    template <typename Test>
    int Count(float x0, float x1, float y0, float y1, Test test) const {
        int n = 0;
        for (float fx = x0; fx < x1; fx += 0.002f)
            for (float fy = y0; fy < y1; fy += 0.002f) n += test(At(fx, fy)) ? 1 : 0;
        return n;
    }

    std::vector<std::uint8_t> pixels_;
    int w_ = 0, h_ = 0;
};

}  // namespace game::testing
