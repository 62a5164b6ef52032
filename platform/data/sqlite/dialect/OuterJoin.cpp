// Oracle's (+) outer joins of a comma-separated FROM list, planned as LEFT JOINs.
#include "platform/data/sqlite/dialect/OuterJoin.h"

#include "platform/data/sqlite/dialect/AstWalk.h"
#include "platform/rtl/Error.h"

#include <set>
#include <string>

namespace db::dialect {
namespace {

[[noreturn]] void failOuterJoin(const std::string& what, int line) {
    throw rtl::DatabaseError(what + " at line " + std::to_string(line));
}

} // namespace

bool containsOuterMark(const Expr& e) {
    return anyInBlock(e, [](const Expr& x) { return x.kind == ExprKind::Name && x.outerMark; });
}

JoinPlan planOuterJoins(std::size_t itemCount, const std::vector<const Expr*>& conjuncts,
                        const std::function<int(const Expr&)>& owner) {
    JoinPlan plan;
    plan.outer.assign(itemCount, false);
    plan.on.resize(itemCount);
    std::vector<std::set<std::size_t>> parents(itemCount);
    for (const Expr* c : conjuncts) {
        if (!containsOuterMark(*c)) {
            plan.where.push_back(c);
            continue;
        }
        if (anyInBlock(*c, [](const Expr& x) { return x.kind == ExprKind::Or; }))
            failOuterJoin("(+) inside OR", c->line);
        int marked = -1;
        std::set<std::size_t> others;
        visitBlock(*c, [&](const Expr& x) {
            if (x.kind != ExprKind::Name) return;
            const int item = owner(x);
            if (x.outerMark) {
                if (item < 0) failOuterJoin("(+) on a column of no table in FROM: " + joined(x.name), x.line);
                if (marked >= 0 && marked != item)
                    failOuterJoin("(+) on two tables in one condition", x.line);
                marked = item;
            } else if (item >= 0) {
                others.insert(static_cast<std::size_t>(item));
            }
        });
        const auto m = static_cast<std::size_t>(marked);
        others.erase(m);
        plan.outer[m] = true;
        plan.on[m].push_back(c);
        parents[m].insert(others.begin(), others.end());
    }
    std::vector<bool> placed(itemCount, false);
    for (std::size_t i = 0; i < itemCount; ++i) {
        if (!plan.outer[i]) {
            plan.order.push_back(i);
            placed[i] = true;
        }
    }
    while (plan.order.size() < itemCount) {
        bool progress = false;
        for (std::size_t i = 0; i < itemCount; ++i) {
            if (placed[i]) continue;
            bool ready = true;
            for (auto p : parents[i])
                ready = ready && placed[p];
            if (!ready) continue;
            if (plan.order.empty()) { // nothing to join to: its conditions only filter
                plan.outer[i] = false;
                plan.where.insert(plan.where.end(), plan.on[i].begin(), plan.on[i].end());
                plan.on[i].clear();
            }
            plan.order.push_back(i);
            placed[i] = true;
            progress = true;
        }
        if (!progress) failOuterJoin("(+) joins that form a cycle", conjuncts.front()->line);
    }
    return plan;
}

} // namespace db::dialect
