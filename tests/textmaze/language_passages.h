#pragma once

#include <string>
#include <vector>

#include "core/alphabet.h"

namespace vantrel::testing_support {

// A short passage in each language a teacher may write in, every one holding
// the letters its language has beyond A to Z. `marked`: whether a file
// holding the passage must be marked UTF-8 (Windows-1252 cannot hold it).
struct LanguagePassage {
    const char* name;
    std::string text;
    AlphabetId alphabet;
    bool marked;
};

inline const std::vector<LanguagePassage>& languagePassages()
{
    static const std::vector<LanguagePassage> passages = {
        {"Polish", "Zażółć gęślą jaźń. Pchnąć w tę łódź jeża lub ośm skrzyń fig.", AlphabetId::Polish, true},
        {"Czech", "Příliš žluťoučký kůň úpěl ďábelské ódy.", AlphabetId::Czech, true},
        {"Turkish", "Pijamalı hasta yağız şoföre çabucak güvendi. İstanbul ılık.", AlphabetId::Turkish, true},
        {"Romanian", "Fumegând hipnotic sașiul azvârle mreje în bălți.", AlphabetId::Romanian, true},
        {"Greek", "Ξεσκεπάζω την ψυχοφθόρα βδελυγμία. Καλημέρα σας!", AlphabetId::Greek, true},
        {"Russian", "Съешь же ещё этих мягких французских булок, да выпей чаю.", AlphabetId::Russian, true},
        {"Ukrainian", "Чуєш їх, доцю, га? Кумедна ж ти, прощайся без ґольфів!", AlphabetId::Ukrainian, true},
        {"German", "Falsches Üben von Xylophonmusik quält jeden größeren Zwerg. Die Straße.", AlphabetId::German,
         false},
        {"French", "Portez ce vieux whisky au juge blond qui fume. L'élève a vu un château.", AlphabetId::French,
         false},
    };
    return passages;
}

inline std::string passageName(const LanguagePassage& passage)
{
    return passage.name;
}

}  // namespace vantrel::testing_support
