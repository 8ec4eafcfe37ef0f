/// Takes a binary metafile apart, without the library's help, so that tests can judge what was written.
#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "cgm/catalogue.h"

namespace vexo::test {

inline std::string fileBytes(const std::string& name) {
  std::ifstream file(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

inline int wordAt(const std::string& bytes, size_t offset) {
  return static_cast<uint8_t>(bytes.at(offset)) << 8 | static_cast<uint8_t>(bytes.at(offset + 1));
}

using Words = std::vector<int>;

struct BinaryElement {
  cgm::Code code;
  std::string parameters;

  /// The parameters as signed 16-bit numbers.
  Words words() const {
    Words result;
    for (size_t i = 0; i + 1 < parameters.size(); i += 2) result.push_back(static_cast<int16_t>(wordAt(parameters, i)));
    return result;
  }
};

class BinaryMetafile {
 public:
  explicit BinaryMetafile(const std::string& name) {
    const std::string bytes = fileBytes(name);
    for (size_t at = 0; at < bytes.size();) {
      const int header = wordAt(bytes, at);
      BinaryElement element{cgm::cgmbincode_({header >> 12, header >> 5 & 0x7F}), {}};
      at += 2;
      for (bool more = true; more;) {
        int length = header & 31;
        if (length == 31) length = wordAt(bytes, std::exchange(at, at + 2));
        more = (length & 0x8000) != 0;
        const auto size = static_cast<size_t>(length & 0x7FFF);
        element.parameters += bytes.substr(at, size);
        at += size + size % 2;
      }
      elements.push_back(element);
    }
  }

  /// The words of each element with this code.
  std::vector<Words> all(cgm::Code code) const {
    std::vector<Words> found;
    for (const BinaryElement& element : elements) {
      if (element.code == code) found.push_back(element.words());
    }
    return found;
  }

  /// The words of `attribute` that each `primitive` is drawn with; empty where its picture has not set it.
  std::vector<Words> inForce(cgm::Code attribute, cgm::Code primitive) const {
    std::vector<Words> found;
    Words current;
    for (const BinaryElement& element : elements) {
      if (element.code == cgm::Code::BegPic) current.clear();
      if (element.code == attribute) current = element.words();
      if (element.code == primitive) found.push_back(current);
    }
    return found;
  }

  /// The keywords of all elements, separated by blanks.
  std::string keywords() const {
    std::string list;
    for (const BinaryElement& element : elements) {
      list += (list.empty() ? "" : " ") + std::string(cgm::cgmkwd_(element.code)->keyword);
    }
    return list;
  }

  std::vector<BinaryElement> elements;
};

}  // namespace vexo::test
