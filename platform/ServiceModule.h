#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>

namespace tesk {

// Service modules are shared libraries beside the program (see moduleFolders()) that each
// export one extern "C" function making a service. They keep heavy libraries out of the
// program's start: a module and what it links are loaded on the first call, and stay loaded
// until the process ends.

// The entry function of the module, from the first module folder whose copy loads; null when
// none does.
QFunctionPointer moduleEntry(const QString& module, const char* entry);

// The service that the module's entry function makes; null without the module.
template <class Service>
std::unique_ptr<Service> loadService(const QString& module, const char* entry) {
    using Make = Service* (*)();
    const auto make = reinterpret_cast<Make>(moduleEntry(module, entry));
    return std::unique_ptr<Service>(make ? make() : nullptr);
}

} // namespace tesk
