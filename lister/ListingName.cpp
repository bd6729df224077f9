// The completion of the listing's name.
#include "lister/ListingName.h"

namespace lister {

std::string completeListingName(std::string_view typed) {
    std::string name(typed);
    if (name.find(':') == std::string::npos) name = ("b:" + name).substr(0, 11);
    if (name.find('.') == std::string::npos) name = (name + ".prn").substr(0, 14);
    return name;
}

}  // namespace lister
