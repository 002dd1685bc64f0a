#pragma once

namespace Quillmont {

/// How the services' log lines spell a flag.
constexpr const char* FlagText(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace Quillmont
