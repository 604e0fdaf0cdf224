#include "mainscreen/access_rights.h"

#include "mainscreen/passwords.h"
#include "db/table_openers.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"

namespace qv {

bool CheckEmployeeRight(const QString& right) {
    // Hashed at the log-in: the comparisons below are plain equality.
    const TypedPassword& session = SessionTypedPassword();
    bool allowed = false;
    {
        // Every row, without stopping: the right and the password must be
        // the same row's.
        auto employees = OpenEmployee();
        for (; !employees->Eof(); employees->MoveNext())
            if (employees->YesNo(right) && PasswordMatches(employees->Text(QStringLiteral("EmpPass")), session))
                allowed = true;
        employees.Close();
    }
    {
        auto setup = OpenLocalSetup();
        for (; !setup->Eof(); setup->MoveNext())
            if (PasswordMatches(setup->Text(QStringLiteral("Managerpass")), session)) allowed = true;
        setup.Close();
    }
    if (!allowed) ShowAccessDenied();
    return allowed;
}

void ShowAccessDenied() {
    MsgBox(Tr(QStringLiteral("Access Denied!"), QStringLiteral("AtoB.access"), QStringLiteral("!")), vbCritical,
           Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")));
}

}  // namespace qv
