#pragma once

// Real word lists of the languages a teacher of the word tools writes in, one
// per language, for the tests of the Wordsearch Maker, the Crossword Maker
// and the Word Scrambler: each tool makes, copies, saves and reopens every
// list as it does an English one.
//
// Each list has eight words (a word and its clue per row, in the language)
// and says which alphabet its letters are written in and whether a worksheet
// of it needs UTF-8: Windows-1252 holds the German and French letters (ß, œ,
// é ...), so those files keep the old encoding and carry no byte-order mark.
#include <string>
#include <utility>
#include <vector>

#include "core/alphabet.h"

namespace vantrel::testing_support {

struct LanguageList {
    const char* name;
    std::vector<std::pair<std::string, std::string>> rows;  // word, clue
    AlphabetId alphabet;
    bool utf8File;
};

inline const std::vector<LanguageList>& languageLists()
{
    static const std::vector<LanguageList> lists = {
        {"Polish",
         {{"żółw", "ma skorupę"},
          {"jabłko", "owoc"},
          {"księżyc", "świeci nocą"},
          {"słońce", "świeci w dzień"},
          {"gęś", "ptak"},
          {"łódź", "pływa po wodzie"},
          {"źrebię", "mały koń"},
          {"ćma", "nocny motyl"}},
         AlphabetId::Polish,
         true},
        {"Czech",
         {{"řeka", "teče"},
          {"čáp", "pták"},
          {"žába", "skáče"},
          {"kůň", "zvíře"},
          {"ďábel", "čert"},
          {"šťáva", "z ovoce"},
          {"měsíc", "svítí v noci"},
          {"loďka", "malá loď"}},
         AlphabetId::Czech,
         true},
        {"Turkish",
         {{"kırmızı", "bir renk"},
          {"şiir", "şair yazar"},
          {"ağaç", "yaprakları var"},
          {"çiçek", "bahçede açar"},
          {"göz", "görürüz"},
          {"üzüm", "meyve"},
          {"ılık", "ne sıcak ne soğuk"},
          {"İzmir", "bir şehir"}},
         AlphabetId::Turkish,
         true},
        {"Romanian",
         {{"școală", "învățăm aici"},
          {"țară", "patrie"},
          {"pâine", "se coace"},
          {"mâță", "pisică"},
          {"înger", "are aripi"},
          {"fată", "copil"},
          {"pădure", "mulți copaci"},
          {"câine", "latră"}},
         AlphabetId::Romanian,
         true},
        {"Greek",
         {{"γάτα", "νιαουρίζει"},
          {"σκύλος", "γαβγίζει"},
          {"θάλασσα", "αλμυρό νερό"},
          {"ήλιος", "λάμπει"},
          {"ψάρι", "κολυμπά"},
          {"μέλισσα", "φτιάχνει μέλι"},
          {"δέντρο", "έχει φύλλα"},
          {"πουλί", "πετά"}},
         AlphabetId::Greek,
         true},
        {"Russian",
         {{"кошка", "мяукает"},
          {"собака", "лает"},
          {"ёж", "колючий"},
          {"щука", "рыба"},
          {"жираф", "длинная шея"},
          {"яблоко", "фрукт"},
          {"мыло", "моет руки"},
          {"съезд", "собрание"}},
         AlphabetId::Russian,
         true},
        {"Ukrainian",
         {{"їжак", "колючий"},
          {"ґудзик", "на сорочці"},
          {"єнот", "звір"},
          {"кіт", "нявкає"},
          {"пісня", "співаємо"},
          {"вишня", "ягода"},
          {"сонце", "світить"},
          {"хліб", "печуть"}},
         AlphabetId::Ukrainian,
         true},
        {"German",
         {{"Straße", "für Autos"},
          {"Fuß", "zum Gehen"},
          {"Mädchen", "ein Kind"},
          {"Größe", "wie groß"},
          {"Bär", "ein Tier"},
          {"Käse", "aus Milch"},
          {"Brücke", "über den Fluss"},
          {"Schlüssel", "für das Schloss"}},
         AlphabetId::German,
         false},
        {"French",
         {{"élève", "à l'école"},
          {"garçon", "un enfant"},
          {"forêt", "des arbres"},
          {"cœur", "il bat"},
          {"Noël", "en décembre"},
          {"hôpital", "on y soigne"},
          {"fenêtre", "on y regarde"},
          {"août", "un mois"}},
         AlphabetId::French,
         false},
    };
    return lists;
}

// Texts the engine cannot hold, put in the place of a word of a marked file:
// each makes the file unreadable, as any other damage does.
struct UnholdableCase {
    const char* name;
    const char* text;
};

inline const std::vector<UnholdableCase>& unholdableTexts()
{
    static const std::vector<UnholdableCase> texts = {
        {"NotUtf8", "\xCE\xCE"},
        {"Hebrew", "חתול"},
        {"Chinese", "猫"},
        {"AccentWithoutOneLetterForm", "q\u0301"},
    };
    return texts;
}

// The first occurrence of `word` in `bytes` replaced by `text`.
inline std::string replaced(std::string bytes, const std::string& word, const std::string& text)
{
    const std::size_t at = bytes.find(word);
    if (at != std::string::npos)
        bytes.replace(at, word.size(), text);
    return bytes;
}

}  // namespace vantrel::testing_support
