// CREATE TRIGGER: a row trigger on DELETE whose body is DELETE statements, the form the reference
// database's cascades take.
#include "platform/data/sqlite/dialect/Parser.h"

namespace db::dialect {
namespace {

// Sets a parser flag for the lifetime of the guard.
class Flag {
public:
    // The old value is saved, not assumed false, so a guard inside another one leaves the flag
    // set.
    explicit Flag(bool& flag) : flag_(flag), saved_(flag) { flag_ = true; }
    ~Flag() { flag_ = saved_; }
    Flag(const Flag&) = delete;
    Flag& operator=(const Flag&) = delete;

private:
    bool& flag_;
    bool saved_;
};

} // namespace

// Starts at the trigger's name, so the words before it must already be consumed.
Statement Parser::createTrigger(bool orReplace) {
    auto trigger = std::make_unique<CreateTrigger>();
    trigger->orReplace = orReplace;
    trigger->trigger = dottedName();
    if (trigger->trigger.size() > 2) unexpected();
    if (acceptWord("BEFORE")) {
        trigger->before = true;
    } else if (!acceptWord("AFTER")) {
        if (atWord("INSTEAD")) unsupported("INSTEAD OF trigger");
        unexpected();
    }
    if (!acceptWord("DELETE")) {
        if (atWord("INSERT") || atWord("UPDATE")) unsupported("trigger on " + peek().text);
        unexpected();
    }
    if (atWord("OR")) unsupported("trigger on several events");
    expectWord("ON");
    trigger->table = dottedName();
    if (trigger->table.size() > 2) unexpected();
    if (!atWord("FOR")) unsupported("statement trigger");
    // Consumes the FOR that the check above has just seen.
    advance();
    expectWord("EACH");
    expectWord("ROW");
    if (atWord("WHEN")) unsupported("trigger WHEN condition");
    expectWord("BEGIN");
    {
        // Both flags hold only while the body is read, and are restored when a parse error unwinds
        // too.
        Flag block(inBlock_);
        Flag old(oldRow_);
        do {
            // The test comes before the first statement as well, so an empty body, BEGIN END, is
            // an error.
            if (!atWord("DELETE")) {
                if (peek().kind == TokenKind::Word && !atWord("END"))
                    unsupported(peek().text + " in a trigger");
                unexpected();
            }
            // The delete node is moved out of its Statement wrapper. Its semicolon must still be
            // unread here.
            trigger->body.push_back(std::move(*deleteStatement().del));
            expectSymbol(";");
        } while (!atWord("END"));
    }
    expectWord("END");
    // The name after END is not compared with the trigger's.
    if (atIdentifier()) identifier(); // END name
    endOfStatement();
    Statement s;
    s.kind = Statement::Kind::CreateTrigger;
    s.createTrigger = std::move(trigger);
    return s;
}

} // namespace db::dialect
