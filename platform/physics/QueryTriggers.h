#pragma once

namespace zx {

// Whether a physics query finds trigger colliders too.
enum class QueryTriggers { Include, Ignore };

}  // namespace zx
