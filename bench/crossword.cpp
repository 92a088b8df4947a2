// Crossword Maker runs: a full list of 25 words to the end, and a list whose
// one odd word can never be laid, which takes all 100 attempts; and the share
// of words a run places on random lists, keeping its last attempt or its best.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/app_settings.h"
#include "core/random.h"
#include "crossword/crossword_document.h"
#include "crossword/crossword_maker.h"

namespace {

using namespace vantrel;

// 25 words of 3 to 12 letters.
const std::vector<std::string> kWords = {
    "cat",       "dog",        "horse",    "rabbit",  "elephant",  "giraffe",    "kangaroo",   "penguin",   "dolphin",
    "crocodile", "tortoise",   "hamster",  "leopard", "squirrel",  "owl",        "parrot",     "butterfly", "octopus",
    "antelope",  "chimpanzee", "flamingo", "ostrich", "porcupine", "rhinoceros", "salamanders"};

// Words without a z, and one made of nothing else.
const std::vector<std::string> kOddOneOut = {
    "cat",      "dog",     "horse",     "rabbit",   "elephant", "giraffe", "kangaroo",  "penguin", "dolphin",
    "tortoise", "hamster", "leopard",   "squirrel", "owl",      "parrot",  "butterfly", "octopus", "antelope",
    "flamingo", "ostrich", "porcupine", "mouse",    "beetle",   "spider",  "zzz"};

CrosswordRows rowsOf(const std::vector<std::string>& words)
{
    CrosswordRows rows{};
    for (std::size_t i = 0; i < words.size() && i < rows.size(); ++i)
        rows[i].word = words[i];
    return rows;
}

void runToTheEnd(benchmark::State& state, const std::vector<std::string>& words)
{
    const CrosswordRows rows = rowsOf(words);
    std::uint64_t seed = 1;
    long attempts = 0;
    for (auto _ : state) {
        AppSettings settings;
        CrosswordDocument document(settings);
        document.setUp(rows);
        SeededRandom random(seed++);
        CrosswordMaker maker(document, random, false);
        maker.run();
        attempts += maker.attemptCount();
        benchmark::DoNotOptimize(document.puzzle().grid.data());
    }
    state.counters["attempts"] = benchmark::Counter(static_cast<double>(attempts), benchmark::Counter::kAvgIterations);
}

void BM_CrosswordTwentyFiveWords(benchmark::State& state)
{
    runToTheEnd(state, kWords);
}
BENCHMARK(BM_CrosswordTwentyFiveWords)->Unit(benchmark::kMillisecond);

void BM_CrosswordHundredAttempts(benchmark::State& state)
{
    runToTheEnd(state, kOddOneOut);
}
BENCHMARK(BM_CrosswordHundredAttempts)->Unit(benchmark::kMillisecond);

// Everyday words of 3 to 12 letters, as a teacher's lists hold them, by
// length: row k holds the words of k + 3 letters.
const std::vector<std::vector<std::string>> kDictionary = {
    {"ant", "arm", "bag", "bed", "bee", "box", "bus", "cup", "ear", "egg", "fan", "fox", "hat", "ink",
     "jam", "key", "leg", "map", "net", "owl", "pen", "pig", "rug", "sun", "toy", "van", "web", "yak"},
    {"bird", "boat", "cake", "coat", "desk", "door", "duck", "fish", "frog", "game", "gate", "hand", "kite", "lamp",
     "leaf", "milk", "moon", "nest", "park", "rain", "ring", "rock", "ship", "sock", "star", "tree", "wall", "wolf"},
    {"apple", "bread", "brush", "chair", "cloud", "crown", "dream", "field", "glass", "grape",
     "horse", "house", "juice", "lemon", "money", "mouse", "night", "ocean", "paper", "plant",
     "river", "sheep", "snake", "spoon", "storm", "table", "tiger", "train", "water", "whale"},
    {"animal", "basket", "bottle", "bridge", "butter", "candle", "carrot", "castle", "cheese", "circle", "dragon",
     "flower", "forest", "garden", "hammer", "island", "jacket", "kitten", "ladder", "market", "monkey", "orange",
     "pencil", "pepper", "planet", "rabbit", "school", "silver", "spider", "summer", "turtle", "window", "winter"},
    {"balloon", "blanket", "cabbage", "chicken", "dolphin", "feather", "giraffe",
     "holiday", "kitchen", "lettuce", "library", "octopus", "pumpkin", "rainbow",
     "teacher", "thunder", "village", "volcano", "weather", "pancake", "penguin"},
    {"mountain", "necklace", "painting", "sandwich", "scissors", "shoulder", "sunshine", "umbrella",
     "alphabet", "building", "calendar", "dinosaur", "elephant", "envelope", "football", "hospital",
     "kangaroo", "magazine", "mushroom", "notebook", "question", "squirrel", "tortoise", "triangle"},
    {"vegetable", "waterfall", "adventure", "breakfast", "butterfly", "chocolate", "crocodile", "telephone",
     "geography", "rectangle", "xylophone", "zookeeper", "astronaut", "beautiful", "carpenter", "cardboard"},
    {"strawberry", "dictionary", "basketball", "watermelon", "toothbrush", "photograph", "skateboard", "restaurant",
     "playground", "helicopter", "lighthouse", "motorcycle", "everything", "earthquake", "microscope", "volleyball",
     "blackboard", "friendship", "skyscraper"},
    {"grandmother", "thermometer", "wheelbarrow", "caterpillar", "grasshopper", "supermarket", "electricity",
     "grandfather", "temperature", "celebration", "mathematics", "imagination", "information", "environment",
     "butterflies", "countryside", "marshmallow", "quarterback"},
    {"refrigerator", "photographer", "encyclopedia", "kindergarten", "neighborhood", "strawberries", "hippopotamus",
     "thunderstorm", "construction", "championship", "headquarters", "grasshoppers"},
};

// 25 different words, each of a length drawn from 3 to 12 letters and then
// drawn among the dictionary's words of that length.
std::vector<std::string> randomList(Random& random)
{
    std::vector<std::vector<std::string>> pool = kDictionary;
    std::vector<std::string> list;
    while (list.size() < 25) {
        std::vector<std::string>& words = pool[static_cast<std::size_t>(random.below(10))];
        if (words.empty())
            continue;
        const int k = random.below(static_cast<int>(words.size()));
        list.push_back(words[static_cast<std::size_t>(k)]);
        words.erase(words.begin() + k);
    }
    return list;
}

// 40 random lists of 25 dictionary words on the 20 x 20 grid. Each run makes
// the attempts as the maker does (up to 100, until one lays every word) and
// counts the words its last attempt laid and the words its best attempt laid;
// the maker itself keeps the best. The counters give the share of all words
// placed each way.
void BM_CrosswordShareOfWordsPlaced(benchmark::State& state)
{
    constexpr int kLists = 40;
    double words = 0;
    double lastPlaced = 0;
    double bestPlaced = 0;
    double makerPlaced = 0;
    for (auto _ : state) {
        words = lastPlaced = bestPlaced = makerPlaced = 0;
        for (int n = 0; n < kLists; ++n) {
            SeededRandom pick(1000 + static_cast<std::uint64_t>(n));
            const CrosswordRows rows = rowsOf(randomList(pick));
            const std::uint64_t seed = 1 + static_cast<std::uint64_t>(n);

            SeededRandom random(seed);
            CrosswordPuzzle attempt;
            int best = 0;
            for (int a = 0; a < CrosswordMaker::kMaxAttempts; ++a) {
                CrosswordMaker::makeAttempt(attempt, rows, random);
                best = std::max(best, attempt.placedCount);
                if (attempt.placedCount == attempt.wordCount)
                    break;
            }
            words += attempt.wordCount;
            lastPlaced += attempt.placedCount;
            bestPlaced += best;

            AppSettings settings;
            CrosswordDocument document(settings);
            document.setUp(rows);
            SeededRandom same(seed);
            CrosswordMaker maker(document, same, false);
            maker.run();
            makerPlaced += document.puzzle().placedCount;
        }
    }
    state.counters["share_last"] = lastPlaced / words;
    state.counters["share_best"] = bestPlaced / words;
    state.counters["share_maker"] = makerPlaced / words;
}
BENCHMARK(BM_CrosswordShareOfWordsPlaced)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
