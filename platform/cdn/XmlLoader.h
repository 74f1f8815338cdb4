#pragma once

#include <stdexcept>
#include <string_view>

#include <pugixml.hpp>

// Reads XML text into a record. A record type provides
//   static constexpr const char* RootName;
//   static T FromXml(const pugi::xml_node& root);
// Text that is not well-formed XML, or whose root element has another name, throws XmlError.
struct XmlError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class XmlLoader {
public:
    template <typename T> static T Deserialize(std::string_view text) {
        pugi::xml_document document;
        const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
        if (!parsed) throw XmlError(std::string("unreadable XML: ") + parsed.description());
        const pugi::xml_node root = document.document_element();
        if (std::string_view(root.name()) != T::RootName) {
            throw XmlError(std::string("expected root element ") + T::RootName);
        }
        return T::FromXml(root);
    }
};
