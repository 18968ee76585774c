/*
 * Turns a recipe file into one wave per transposition. ReadRecipe gathers the whole file first, so
 * `peak` and `variants` may stand before or after the layers. RenderRecipe then mixes the notes of
 * all layers into each wave through Play, and scales the finished sum.
 */
#include "Recipe.h"

#include "Text.h"
#include "Voice.h"

#include <algorithm>

namespace tarvock::sound {
namespace {

struct Recipe {
    double peak = 0.6;
    std::vector<double> transpositions = {0};
    std::vector<Voice> layers;
};

Recipe ReadRecipe(const std::filesystem::path& file) {
    Recipe recipe;
    ReadLines(file, [&](const std::string& keyword, Words words) {
        if (keyword == "peak") {
            recipe.peak = ParseNumber(OnlyWord(keyword, words));
        } else if (keyword == "variants") {
            std::ranges::transform(words, std::back_inserter(recipe.transpositions), ParseNumber);
        } else if (recipe.layers.emplace_back(ParseVoice(keyword, words)).length <= 0) {
            // An effect has no score to supply a length, so the layer must set its own.
            throw TextError("no length for the layer", keyword);
        }
    });
    if (recipe.layers.empty()) {
        throw TextError("no layers in", file.string());
    }
    return recipe;
}

}  // namespace

std::vector<Wave> RenderRecipe(const std::filesystem::path& file) {
    const Recipe recipe = ReadRecipe(file);
    std::vector<Wave> variants;
    unsigned noiseSeed = 0;
    for (const double semitones : recipe.transpositions) {
        Wave& wave = variants.emplace_back();
        // A copy, so that the factors below do not build up from one variant to the next.
        for (Voice layer : recipe.layers) {
            // Noise has no pitch, so a variant moves its filter as well.
            const double factor = Frequency(semitones) / Frequency(0);
            // At 12 semitones the factor is 2, so 8000 becomes 16000. A sweep of 0 stays 0, which
            // means no sweep.
            layer.lowpass *= factor;
            layer.sweep *= factor;

            double start = layer.at;
            for (const double pitch : layer.pitches) {
                Play(wave, layer,
                     {.start = start, .length = layer.length, .pitch = pitch + semitones, .noiseSeed = ++noiseSeed});
                start += layer.step;
            }
        }
        ScaleToPeak(wave, recipe.peak);
    }
    return variants;
}

}  // namespace tarvock::sound
