#pragma once

#include "RuntimeError.h"

#include <memory>
#include <variant>

class ResultsTable;

// What reading the data file gives: a table ready for lookups, or why there is none. A table
// that failed to load is never handed out, so no caller can look anything up in half of one.
class TableLoadResult
{
public:
    TableLoadResult(std::shared_ptr<ResultsTable> table)
        : m_outcome(std::move(table))
    {
    }
    TableLoadResult(RuntimeError error)
        : m_outcome(std::move(error))
    {
    }

    bool loaded() const { return std::holds_alternative<std::shared_ptr<ResultsTable>>(m_outcome); }
    explicit operator bool() const { return loaded(); }

    // Only when loaded().
    const std::shared_ptr<ResultsTable> &table() const { return std::get<std::shared_ptr<ResultsTable>>(m_outcome); }
    // Only when !loaded().
    const RuntimeError &error() const { return std::get<RuntimeError>(m_outcome); }

private:
    std::variant<std::shared_ptr<ResultsTable>, RuntimeError> m_outcome;
};
