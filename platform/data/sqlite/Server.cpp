// The server's routines, clock and role check.
#include "platform/data/sqlite/Server.h"

#include "platform/data/sqlite/SqliteUtil.h"

#include "platform/rtl/DateTime.h"

#include <chrono>
#include <ctime>

namespace db {

Server::Server() = default;
Server::~Server() = default;

std::shared_ptr<Server> Server::shared() {
    static const std::shared_ptr<Server> server = std::make_shared<Server>();
    return server;
}

void Server::addRoutine(Routine routine) {
    std::string key = engine::upperAscii(routine.name);
    routines_.insert_or_assign(std::move(key), std::move(routine));
    ++generation_;
}

void Server::removeRoutine(const std::string& name) {
    if (routines_.erase(engine::upperAscii(name)) > 0) ++generation_;
}

const Routine* Server::findRoutine(const std::string& name) const {
    const auto it = routines_.find(engine::upperAscii(name));
    return it == routines_.end() ? nullptr : &it->second;
}

std::vector<std::string> Server::routineNames() const {
    std::vector<std::string> names;
    names.reserve(routines_.size());
    for (const auto& [name, routine] : routines_)
        names.push_back(name);
    return names;
}

double Server::now() const {
    if (fixedTime_) return *fixedTime_;
    const auto clock = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(clock);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(clock.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    return rtl::encodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                               local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec, static_cast<int>(millis));
}

void Server::setFixedTime(std::optional<double> dayCount) {
    fixedTime_ = dayCount;
}

void Server::setRoleCheck(RoleCheck check) {
    roleCheck_ = std::move(check);
}

bool Server::checkRole(const std::string& role, const std::string& secret) const {
    return !roleCheck_ || roleCheck_(role, secret);
}

RoutineOverride::RoutineOverride(Server& server, Routine replacement)
    : server_(server), name_(replacement.name) {
    if (const Routine* current = server.findRoutine(name_)) previous_ = *current;
    server_.addRoutine(std::move(replacement));
}

RoutineOverride::~RoutineOverride() {
    if (previous_)
        server_.addRoutine(std::move(*previous_));
    else
        server_.removeRoutine(name_);
}

} // namespace db
