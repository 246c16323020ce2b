// Resource and control ids of the program's dialogs and icons. Shared by the
// resource script and the C++ code; the numbers are fixed, since other tools
// of the product family drive these dialogs by id.
#pragma once

// Dialog templates
#define IDD_MAIN 111
#define IDD_INVITATION 129
#define IDD_CONFIRM 130
#define IDD_PLAYLIST 132

// Icons of the diacritic buttons: lower case ă â î ş ţ, then upper case.
#define IDI_LETTER_FIRST_LOWER 114
#define IDI_LETTER_FIRST_UPPER 119

// Main dialog controls
#define IDC_QUESTION 1012
#define IDC_ASK 1016
#define IDC_ANSWER 1001
#define IDC_ANSWER_LABEL 1019
#define IDC_AVATAR 1018
#define IDC_SERVER_OWNER 1020
#define IDC_ANNOTATION 1003
#define IDC_WORKBOX 1029
#define IDC_READ_DONE 1021
#define IDC_LETTER_A_BREVE 1007
#define IDC_LETTER_A_CIRC 1009
#define IDC_LETTER_I_CIRC 1010
#define IDC_LETTER_S_CEDILLA 1011
#define IDC_LETTER_T_CEDILLA 1013
#define IDC_HINT_TOP 1031
#define IDC_HINT_BOTTOM 1008
#define IDC_PLAYLIST 1032
#define IDC_REBUILD_VOC 1017

// Confirmation dialog
#define IDC_CONFIRM_YES 1007
#define IDC_CONFIRM_AS_TYPED 1009
#define IDC_CONFIRM_RETYPE 1010
