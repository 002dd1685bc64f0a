#pragma once

#include <type_traits>

namespace Engine {

template <class Signature>
class FunctionRef;

/// A borrowed callable for parameters: it allocates nothing and is valid only during the call that receives it.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    template <class F, class = std::enable_if_t<std::is_invocable_r_v<Result, const F&, Args...>>>
    FunctionRef(const F& callable)
        : _callable(&callable), _invoke([](const void* stored, Args... args) -> Result {
              return static_cast<Result>((*static_cast<const F*>(stored))(static_cast<Args&&>(args)...));
          }) {}

    Result operator()(Args... args) const { return _invoke(_callable, static_cast<Args&&>(args)...); }

private:
    const void* _callable;
    Result (*_invoke)(const void*, Args...);
};

}  // namespace Engine
