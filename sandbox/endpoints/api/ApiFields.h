#pragma once

#include "sandbox/transport/http/RequestFields.h"

namespace sandbox {

// The request fields whose meaning is the same at every endpoint of the app's API: checked
// by name wherever they come, unless the endpoint declares the name itself.
RequestFields apiFieldCatalogue();

} // namespace sandbox
