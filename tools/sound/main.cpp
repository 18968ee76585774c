/*
 * Command-line tool that renders one source file into WAV files. The extension picks the reader,
 * and errors from reading, rendering or writing end up in main as one message and a failing exit
 * code.
 */
#include "Recipe.h"
#include "Score.h"

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

namespace {

using namespace tarvock::sound;

/// Writes NAME.wav into `folder`, and NAME2.wav, NAME3.wav and so on for an effect's variants.
void Render(const std::filesystem::path& source, const std::filesystem::path& folder) {
    // Rendering is finished before the folder is touched, so a mistake in the source leaves no
    // output behind. Any extension other than `.tune` is read as a recipe.
    const std::vector<Wave> waves =
        source.extension() == ".tune" ? std::vector<Wave>{RenderScore(source)} : RenderRecipe(source);
    std::filesystem::create_directories(folder);
    for (std::size_t i = 0; i < waves.size(); ++i) {
        const std::string suffix = i == 0 ? "" : std::to_string(i + 1);
        WriteWav(folder / (source.stem().string() + suffix + ".wav"), waves[i]);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tarvock-sound FILE.sound|FILE.tune OUTPUT_FOLDER\n";
        return EXIT_FAILURE;
    }
    try {
        Render(argv[1], argv[2]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
