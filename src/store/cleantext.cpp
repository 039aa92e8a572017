#include "store/cleantext.hpp"

namespace ostrel {

std::string CleanText(std::string text) {
    std::erase(text, '\'');
    std::erase(text, ';');
    return text;
}

} // namespace ostrel
