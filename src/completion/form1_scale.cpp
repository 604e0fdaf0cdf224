// The main screen's weight-scale operation, as the start-up calls it.

#include "completion/weight_scale.h"
#include "mainscreen/form1.h"

namespace qv {

void Form1::Scale_Set_NCI_ECR_Mode() {
    if (ScaleInUse()) ScaleSetNciEcrMode();
}

}  // namespace qv
