#pragma once

// The game's namespaces see one another and the engine, so game code names a type without a prefix. A prefix is
// needed only where a member shares its type's name: `Ref<Gameplay::Hero> Hero;`.

namespace Engine {}
namespace Utils {}
namespace Common {}
namespace Pemberlith {}
namespace InputLogic {}
namespace UI {}
namespace Quillmont {}
namespace Analytics {}
namespace VFX {}
namespace Visual {}
namespace InnerDebug {}

namespace Gameplay {
using namespace Engine;
using namespace Utils;
using namespace Common;
using namespace Pemberlith;
using namespace InputLogic;
using namespace UI;
using namespace Quillmont;
using namespace Analytics;
using namespace VFX;
using namespace Visual;
using namespace InnerDebug;
}  // namespace Gameplay

// clang-format off
namespace Utils { using namespace Gameplay; }
namespace Common { using namespace Gameplay; }
namespace Pemberlith { using namespace Gameplay; }
namespace InputLogic { using namespace Gameplay; }
namespace UI { using namespace Gameplay; }
namespace Quillmont { using namespace Gameplay; }
namespace Analytics { using namespace Gameplay; }
namespace VFX { using namespace Gameplay; }
namespace Visual { using namespace Gameplay; }
namespace InnerDebug { using namespace Gameplay; }
namespace Content { using namespace Gameplay; }
// clang-format on
