// The baseline of the start-up: shows an empty window, decodes the pictures of a folder one after another, and prints
// the time on the steady clock.

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc != 2 || SDL_Init(SDL_INIT_VIDEO) != 0) {
        return EXIT_FAILURE;
    }
    SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        return EXIT_FAILURE;
    }
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    for (const auto& file : std::filesystem::directory_iterator(argv[1])) {
        SDL_FreeSurface(IMG_Load(file.path().c_str()));
    }
    std::printf("%f\n", std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count());
    SDL_Quit();
}
