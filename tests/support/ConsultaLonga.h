#pragma once
// A query that keeps the engine busy for minutes (a count over a cross product of the system
// tables), for the tests of Cancel during a query. Its only column is N.

#include <QString>

inline QString consultaLonga()
{
    return QStringLiteral("SELECT COUNT(*) AS N FROM RDB$FIELDS A CROSS JOIN RDB$FIELDS B CROSS JOIN RDB$FIELDS C "
                          "CROSS JOIN RDB$RELATION_FIELDS D");
}
