; The installer of Pentolo for 64-bit Windows: the program's folder, a
; Start-menu entry, an uninstaller and its entry in the installed programs,
; for the player alone (the default: their own programs folder and registry,
; no administrator rights) or for everyone (Program Files, asking for the
; rights). Made by windows/package.sh:
;
;   makensis -DVERSION=2.0 -DSTAGE=<the program's folder> -DFILES=<files.nsh>
;            -DICON=<pentolo.ico> -DSIZE_KB=<the folder's size>
;            -DOUTFILE=<setup.exe> pentolo.nsi
;
; FILES lists the folder's files (STAGE_FILES, FOR_EACH_FILE, FOR_EACH_FOLDER),
; so that the uninstaller removes what the installer put there and nothing
; else.
;
; A running game is found (its mutex, its hidden window) before a file is
; touched, and asked to end in order, as the system's close ends it, keeping
; its list. An upgrade puts the new files beside the old ones first, then
; swaps them in one by one and puts every old one back if one cannot be
; swapped: every file is replaced or none. The uninstaller likewise moves every
; file aside before it deletes any.
;
; On the command line: /S silent, /AllUsers or /CurrentUser, /D=<folder> last.
; Exit codes: 0 done, 1 cancelled by the player, 2 not done (the game did not
; end, a file in use, no rights): nothing changed.
Unicode true
; The 64-bit stubs: a 32-bit installer cannot run on a 64-bit-only Wine, and
; 64-bit Windows runs both.
Target amd64-unicode
SetCompressor /SOLID lzma
; As the player who starts it: the rights for everyone are asked for when chosen.
RequestExecutionLevel user

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "WordFunc.nsh"
!include "nsDialogs.nsh"

; A signed build (package.sh --sign) signs the uninstaller before it goes into the installer,
; which writes it out unchanged at install time. A signature refused stops the build ("= 0":
; else makensis goes on without it).
!ifdef SIGN
    !uninstfinalize 'bash "${SIGN}" "%1"' = 0
!endif
!include "${FILES}"

!define NAME "Pentolo"
; As the program's details name its maker (CompanyName) and its copyright.
!define PUBLISHER "The Pentolo developers"
; The maker's website, as the About box links it.
!define WEBSITE "https://www.orvek-software.example/"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Pentolo"
; How the running game is found and asked to end (src/components/PBJustOne_win.cpp).
!define GAME_MUTEX "Local\Pentolo-instance"
!define GAME_CLASS "TPentoloApplication"
!define END_MESSAGE "Pentolo.Close"
!define END_ANSWER 0x50544F32
; How long the game has to end once asked (it writes its list first).
!define END_WAIT_MS 15000
; The folders beside the installed files during an upgrade and an uninstall.
!define STAGE_FOLDER "~setup-new"
!define BACKUP_FOLDER "~setup-old"
!define TRASH_FOLDER "~uninstall"

Name "${NAME}"
OutFile "${OUTFILE}"
BrandingText "${NAME} ${VERSION}"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=0 "ProductName" "${NAME}"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "${NAME} ${VERSION} Setup"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "Copyright (c) 2026 The Pentolo developers, MIT License"

; "user" or "all"; the folder given with /D=, if any; the folders of the swap.
Var Mode
Var GivenDir
Var Stage
Var Backup
Var Failed
Var ModeForMe
Var ModeForAll

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
Page custom ModePage ModePageLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION RunGame
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The game's seven languages; Windows' display language chooses among them
; (English where it is none of them). The users page's texts come with
; the language files.
!define MULTIUSER_INSTALLMODEPAGE
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "Dutch"
!include "${__FILEDIR__}/pentolo-strings.nsh"

; --- Helpers shared by the installer and the uninstaller ------------------

; Whether this process has administrator rights now (elevated): $0 1 or 0.
!macro ELEVATED_FUNCTION un
Function ${un}IsElevated
    UserInfo::GetAccountType
    Pop $0
    ${If} $0 == "Admin"
        StrCpy $0 1
    ${Else}
        StrCpy $0 0
    ${EndIf}
FunctionEnd
!macroend
!insertmacro ELEVATED_FUNCTION ""
!insertmacro ELEVATED_FUNCTION "un."

; Runs this program again with administrator rights, with the parameters on
; the stack, waits for it and ends with its exit code; returns (with $0 0)
; only when the rights were refused.
!macro ELEVATE_FUNCTION un
Function ${un}RunElevated
    Exch $R0
    Push $R1
    Push $R2
    ; SHELLEXECUTEINFOW, 64-bit: SEE_MASK_NOCLOSEPROCESS, the verb "runas".
    System::Call '*(&l4, i 0x40, p $HWNDPARENT, w "runas", w "$EXEPATH", w R0, w "$EXEDIR", i 1, i 0, p, p, p, p, p, p, p) p .R1'
    System::Call 'shell32::ShellExecuteExW(p R1) i .R2'
    ${If} $R2 = 0
        System::Free $R1
        StrCpy $0 0
        Pop $R2
        Pop $R1
        Pop $R0
        Return
    ${EndIf}
    System::Call '*$R1(i, i, p, p, p, p, p, p, p, p, p, p, p, p, p .R2)'
    System::Free $R1
    HideWindow
    System::Call 'kernel32::WaitForSingleObject(p R2, i -1)'
    System::Call 'kernel32::GetExitCodeProcess(p R2, *i .R1)'
    System::Call 'kernel32::CloseHandle(p R2)'
    SetErrorLevel $R1
    Quit
FunctionEnd
!macroend
!insertmacro ELEVATE_FUNCTION ""
!insertmacro ELEVATE_FUNCTION "un."

; Whether the game runs in this session: $0 1 or 0. Its mutex, also when
; held by a program of higher rights (access denied), or its window.
!macro GAME_RUNS_FUNCTION un
Function ${un}GameRuns
    Push $1
    Push $2
    StrCpy $0 0
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${GAME_MUTEX}") p .r1 ?e'
    Pop $2
    ${If} $1 P<> 0
        System::Call 'kernel32::CloseHandle(p r1)'
        StrCpy $0 1
    ${ElseIf} $2 = 5
        StrCpy $0 1
    ${EndIf}
    FindWindow $1 "${GAME_CLASS}" "${NAME}"
    ${If} $1 P<> 0
        StrCpy $0 1
    ${EndIf}
    Pop $2
    Pop $1
FunctionEnd
!macroend
!insertmacro GAME_RUNS_FUNCTION ""
!insertmacro GAME_RUNS_FUNCTION "un."

; Asks the running game to end in order and waits for it: $0 1 when it has
; ended. A game that does not answer (hung, or too old to know the request)
; is left as it is.
!macro END_GAME_FUNCTION un
Function ${un}EndGame
    Push $1
    Push $2
    Push $3
    Push $4
    Push $5
    FindWindow $1 "${GAME_CLASS}" "${NAME}"
    ${If} $1 P<> 0
        System::Call 'user32::RegisterWindowMessageW(w "${END_MESSAGE}") i .r2'
        System::Call 'user32::GetWindowThreadProcessId(p r1, *i .r3)'
        System::Call 'kernel32::OpenProcess(i 0x00100000, i 0, i r3) p .r4'
        StrCpy $5 0
        ; SMTO_ABORTIFHUNG: a hung game answers nothing.
        System::Call 'user32::SendMessageTimeoutW(p r1, i r2, p 0, p 0, i 2, i 5000, *p .r5)'
        ${If} $5 = ${END_ANSWER}
        ${AndIf} $4 P<> 0
            System::Call 'kernel32::WaitForSingleObject(p r4, i ${END_WAIT_MS})'
        ${EndIf}
        ${If} $4 P<> 0
            System::Call 'kernel32::CloseHandle(p r4)'
        ${EndIf}
    ${EndIf}
    ; The mutex goes with the process; a moment for the system to let go of it.
    StrCpy $3 0
    ${Do}
        Call ${un}GameRuns
        ${IfThen} $0 = 0 ${|} ${ExitDo} ${|}
        IntOp $3 $3 + 1
        ${IfThen} $3 > 20 ${|} ${ExitDo} ${|}
        Sleep 100
    ${Loop}
    IntOp $0 1 - $0
    Pop $5
    Pop $4
    Pop $3
    Pop $2
    Pop $1
FunctionEnd
!macroend
!insertmacro END_GAME_FUNCTION ""
!insertmacro END_GAME_FUNCTION "un."

; Before any file is touched: a running game is asked to end (the player
; agrees first, unless silent), and if it does not, the player may close it
; and retry; else the installer or uninstaller stops here, nothing changed.
!macro NO_RUNNING_GAME_FUNCTION un
Function ${un}NoRunningGame
    Call ${un}GameRuns
    ${If} $0 = 0
        Return
    ${EndIf}
    MessageBox MB_OKCANCEL|MB_ICONEXCLAMATION "$(GameRuns)" /SD IDOK IDOK end
    DetailPrint "$(NothingChanged)"
    SetErrorLevel 1
    Abort
end:
    DetailPrint "$(EndingGame)"
    Call ${un}EndGame
    ${DoWhile} $0 = 0
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(GameStays)" /SD IDCANCEL IDRETRY retry
        DetailPrint "$(NothingChanged)"
        SetErrorLevel 2
        Abort
    retry:
        Call ${un}GameRuns
        IntOp $0 1 - $0
    ${Loop}
FunctionEnd
!macroend
!insertmacro NO_RUNNING_GAME_FUNCTION ""
!insertmacro NO_RUNNING_GAME_FUNCTION "un."

; Makes each folder of the program's folder under the folder on the stack.
!macro MAKE_FOLDER path
    CreateDirectory "$R0\${path}"
!macroend
!macro REMOVE_EMPTY_FOLDER path
    RMDir "$R0\${path}"
!macroend

; --- The installer ---------------------------------------------------------

; The mode's registry hive is read by both branches alike.
!macro READ_ENTRY var value
    ${If} $Mode == "all"
        ReadRegStr ${var} HKLM "${UNINSTALL_KEY}" "${value}"
    ${Else}
        ReadRegStr ${var} HKCU "${UNINSTALL_KEY}" "${value}"
    ${EndIf}
!macroend

; The shell's folders and the default folder of the mode: an earlier install's
; folder, else the player's own programs folder or Program Files; a folder
; given with /D= wins.
Function UseMode
    ${If} $Mode == "all"
        SetShellVarContext all
        StrCpy $1 "$PROGRAMFILES64\${NAME}"
    ${Else}
        SetShellVarContext current
        ; FOLDERID_UserProgramFiles
        GetKnownFolderPath $1 {5CD7AEE2-2219-4A67-B85D-6C9CE15660CB}
        ${IfThen} $1 == "" ${|} StrCpy $1 "$LOCALAPPDATA\Programs" ${|}
        StrCpy $1 "$1\${NAME}"
    ${EndIf}
    !insertmacro READ_ENTRY $0 "InstallLocation"
    ${If} $GivenDir != ""
        StrCpy $INSTDIR $GivenDir
    ${ElseIf} $0 != ""
        StrCpy $INSTDIR $0
    ${Else}
        StrCpy $INSTDIR $1
    ${EndIf}
FunctionEnd

; Once the mode is chosen: the rights for everyone asked for (the elevated copy
; carries on in its place), and a downgrade asked about. Returns with $0 0 when
; the rights were refused.
Function ModeChosen
    Call UseMode
    ${If} $Mode == "all"
        Call IsElevated
        ${If} $0 = 0
            StrCpy $0 "/AllUsers"
            ${IfThen} ${Silent} ${|} StrCpy $0 "/S $0" ${|}
            ${IfThen} $GivenDir != "" ${|} StrCpy $0 "$0 /D=$GivenDir" ${|}
            Push $0
            Call RunElevated
            Return
        ${EndIf}
    ${EndIf}
    !insertmacro READ_ENTRY $2 "DisplayVersion"
    ${If} $2 != ""
        ${VersionCompare} $2 "${VERSION}" $3
        ${If} $3 = 1
            MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 "$(Downgrade)" /SD IDYES IDYES +3
            SetErrorLevel 1
            Quit
        ${EndIf}
    ${EndIf}
    StrCpy $0 1
FunctionEnd

Function .onInit
    StrCpy $GivenDir $INSTDIR
    ; An install for everyone alone is upgraded as such; else the player's own.
    StrCpy $Mode "user"
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == ""
    ${AndIf} $1 != ""
        StrCpy $Mode "all"
    ${EndIf}
    ${GetParameters} $2
    ClearErrors
    ${GetOptions} $2 "/AllUsers" $3
    ${IfNot} ${Errors}
        StrCpy $Mode "all"
    ${EndIf}
    ClearErrors
    ${GetOptions} $2 "/CurrentUser" $3
    ${IfNot} ${Errors}
        StrCpy $Mode "user"
    ${EndIf}
    Call UseMode
    ${If} ${Silent}
        Call ModeChosen
        ${If} $0 = 0
            SetErrorLevel 2
            Quit
        ${EndIf}
    ${EndIf}
FunctionEnd

; Who the game is for. Skipped when the command line chose, as the elevated
; copy's does.
Function ModePage
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/AllUsers" $1
    ${IfNot} ${Errors}
        Call ModeChosen
        Abort
    ${EndIf}
    ClearErrors
    ${GetOptions} $0 "/CurrentUser" $1
    ${IfNot} ${Errors}
        Call ModeChosen
        Abort
    ${EndIf}
    !insertmacro MUI_HEADER_TEXT "$(MULTIUSER_TEXT_INSTALLMODE_TITLE)" "$(MULTIUSER_TEXT_INSTALLMODE_SUBTITLE)"
    nsDialogs::Create 1018
    Pop $0
    ${NSD_CreateLabel} 0 0 100% 30u "$(MULTIUSER_INNERTEXT_INSTALLMODE_TOP)"
    Pop $0
    ${NSD_CreateRadioButton} 10u 40u -10u 12u "$(MULTIUSER_INNERTEXT_INSTALLMODE_CURRENTUSER)"
    Pop $ModeForMe
    ${NSD_CreateRadioButton} 10u 58u -10u 12u "$(MULTIUSER_INNERTEXT_INSTALLMODE_ALLUSERS) $(AsksForRights)"
    Pop $ModeForAll
    ${If} $Mode == "all"
        ${NSD_Check} $ModeForAll
        ${NSD_SetFocus} $ModeForAll
    ${Else}
        ${NSD_Check} $ModeForMe
        ${NSD_SetFocus} $ModeForMe
    ${EndIf}
    nsDialogs::Show
FunctionEnd

Function ModePageLeave
    ${NSD_GetState} $ModeForAll $0
    ${If} $0 = ${BST_CHECKED}
        StrCpy $Mode "all"
    ${Else}
        StrCpy $Mode "user"
    ${EndIf}
    Call ModeChosen
    ; The rights refused: the player chooses again.
    ${IfThen} $0 = 0 ${|} Abort ${|}
FunctionEnd

; The uninstall entry, in the mode's hive.
!macro WRITE_ENTRY_IN hive
    WriteRegStr ${hive} "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr ${hive} "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr ${hive} "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr ${hive} "${UNINSTALL_KEY}" "URLInfoAbout" "${WEBSITE}"
    WriteRegStr ${hive} "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\pentolo.exe,0"
    WriteRegStr ${hive} "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr ${hive} "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    ; Run where it is, so that its exit code is the uninstall's.
    WriteRegStr ${hive} "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
    WriteRegDWORD ${hive} "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD ${hive} "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD ${hive} "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
!macroend

!macro SWAP_FILE path
    Push "${path}"
    Call SwapFile
!macroend
!macro UNSWAP_FILE path
    Push "${path}"
    Call UnswapFile
!macroend

; Whether a file is in use elsewhere: it opens for reading, writing and
; deleting with nothing shared only when no other program has it open, nor
; runs it (a running program's DLL may be renamed, but not written). Sets the
; error flag when in use.
!macro IN_USE_FUNCTION un
Function ${un}CheckNotInUse
    Exch $R2
    System::Call 'kernel32::CreateFileW(w R2, i 0xC0010000, i 0, p 0, i 3, i 0x80, p 0) p .R2'
    ${If} $R2 P= -1
        SetErrors
    ${Else}
        System::Call 'kernel32::CloseHandle(p R2)'
    ${EndIf}
    Pop $R2
FunctionEnd
!macroend
!insertmacro IN_USE_FUNCTION ""
!insertmacro IN_USE_FUNCTION "un."

; Moves the installed file aside and the new one into its place, unless an
; earlier one failed; a file in use or that cannot be moved is named in
; $Failed.
Function SwapFile
    Exch $R1
    ${If} $Failed == ""
        ClearErrors
        ${If} ${FileExists} "$INSTDIR\$R1"
            Push "$INSTDIR\$R1"
            Call CheckNotInUse
            ${IfNot} ${Errors}
                Rename "$INSTDIR\$R1" "$Backup\$R1"
            ${EndIf}
        ${EndIf}
        ${IfNot} ${Errors}
            Rename "$Stage\$R1" "$INSTDIR\$R1"
        ${EndIf}
        ${IfThen} ${Errors} ${|} StrCpy $Failed "$INSTDIR\$R1" ${|}
    ${EndIf}
    Pop $R1
FunctionEnd

; Undoes SwapFile for one file, whichever step it reached: the new file out
; (it is no longer waiting in the stage), the old one back.
Function UnswapFile
    Exch $R1
    ${IfNot} ${FileExists} "$Stage\$R1"
        Delete "$INSTDIR\$R1"
    ${EndIf}
    ${If} ${FileExists} "$Backup\$R1"
        Rename "$Backup\$R1" "$INSTDIR\$R1"
    ${EndIf}
    Pop $R1
FunctionEnd

Section "Pentolo"
    StrCpy $Stage "$INSTDIR\${STAGE_FOLDER}"
    StrCpy $Backup "$INSTDIR\${BACKUP_FOLDER}"
    Call NoRunningGame
    ; Left by an install that was cut off.
    RMDir /r "$Stage"
    RMDir /r "$Backup"
    ; The folder must be the player's to write (for everyone: Program Files).
    ClearErrors
    CreateDirectory "$Stage"
    ${If} ${Errors}
    ${OrIfNot} ${FileExists} "$Stage\*.*"
        MessageBox MB_OK|MB_ICONSTOP "$(NoRights)" /SD IDOK
        DetailPrint "$(NothingChanged)"
        RMDir "$INSTDIR"
        SetErrorLevel 2
        Abort
    ${EndIf}

    ; The new files beside the installed ones.
    SetDetailsPrint listonly
    !insertmacro STAGE_FILES
    WriteUninstaller "$Stage\uninstall.exe"
    SetDetailsPrint both
    ; Out of the stage, which is removed below (a process's current folder cannot be).
    SetOutPath "$INSTDIR"

    ; The game might have been started meanwhile.
    Call NoRunningGame
    StrCpy $R0 "$INSTDIR"
    !insertmacro FOR_EACH_FOLDER MAKE_FOLDER
    StrCpy $R0 "$Backup"
    !insertmacro FOR_EACH_FOLDER MAKE_FOLDER
    StrCpy $Failed ""
    !insertmacro FOR_EACH_FILE SWAP_FILE
    !insertmacro SWAP_FILE "uninstall.exe"
    ${If} $Failed != ""
        !insertmacro FOR_EACH_FILE UNSWAP_FILE
        !insertmacro UNSWAP_FILE "uninstall.exe"
        RMDir /r "$Stage"
        RMDir /r "$Backup"
        StrCpy $R0 "$INSTDIR"
        !insertmacro FOR_EACH_FOLDER REMOVE_EMPTY_FOLDER
        RMDir "$INSTDIR"
        StrCpy $0 $Failed
        MessageBox MB_OK|MB_ICONSTOP "$(FileInUse)" /SD IDOK
        DetailPrint "$(NothingChanged)"
        SetErrorLevel 2
        Abort
    ${EndIf}
    RMDir /r "$Stage"
    ; An old file still open elsewhere goes at the next start of Windows.
    ClearErrors
    RMDir /r "$Backup"
    ${IfThen} ${Errors} ${|} RMDir /r /REBOOTOK "$Backup" ${|}

    SetOutPath "$INSTDIR"
    CreateShortCut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\pentolo.exe" "" "$INSTDIR\pentolo.exe" 0
    ${If} $Mode == "all"
        !insertmacro WRITE_ENTRY_IN HKLM
    ${Else}
        !insertmacro WRITE_ENTRY_IN HKCU
    ${EndIf}
SectionEnd

; The finish page's Run: the game with the player's own rights. An installer
; that has administrator rights (started so, or for everyone) has the desktop's
; shell start it, which runs as the player.
Function RunGame
    SetOutPath "$INSTDIR"
    System::Call 'kernel32::GetCurrentProcess() p .r1'
    System::Call 'advapi32::OpenProcessToken(p r1, i 8, *p .r2) i .r3'
    StrCpy $4 0
    ${If} $3 <> 0
        ; TokenElevation
        System::Call 'advapi32::GetTokenInformation(p r2, i 20, *i .r4, i 4, *i .r5)'
        System::Call 'kernel32::CloseHandle(p r2)'
    ${EndIf}
    ${If} $4 <> 0
        Exec '"$WINDIR\explorer.exe" "$INSTDIR\pentolo.exe"'
    ${Else}
        Exec '"$INSTDIR\pentolo.exe"'
    ${EndIf}
FunctionEnd

; --- The uninstaller -------------------------------------------------------

Var Trash

!macro TRASH_FILE path
    Push "${path}"
    Call un.TrashFile
!macroend
!macro UNTRASH_FILE path
    Push "${path}"
    Call un.UntrashFile
!macroend

Function un.TrashFile
    Exch $R1
    ${If} $Failed == ""
    ${AndIf} ${FileExists} "$INSTDIR\$R1"
        ClearErrors
        Push "$INSTDIR\$R1"
        Call un.CheckNotInUse
        ${IfNot} ${Errors}
            Rename "$INSTDIR\$R1" "$Trash\$R1"
        ${EndIf}
        ${IfThen} ${Errors} ${|} StrCpy $Failed "$INSTDIR\$R1" ${|}
    ${EndIf}
    Pop $R1
FunctionEnd

Function un.UntrashFile
    Exch $R1
    ${If} ${FileExists} "$Trash\$R1"
        Rename "$Trash\$R1" "$INSTDIR\$R1"
    ${EndIf}
    Pop $R1
FunctionEnd

Function un.onInit
    ${GetParameters} $R0
    ; A copy of the uninstaller that removes the one that ran where it is,
    ; once that one (or the one waiting for it) has ended.
    ClearErrors
    ${GetOptions} $R0 "/finish=" $1
    ${IfNot} ${Errors}
        System::Call 'kernel32::OpenProcess(i 0x00100000, i 0, i r1) p .r2'
        ${If} $2 P<> 0
            System::Call 'kernel32::WaitForSingleObject(p r2, i 30000)'
            System::Call 'kernel32::CloseHandle(p r2)'
        ${EndIf}
        ${For} $3 1 50
            Delete "$INSTDIR\uninstall.exe"
            ${IfNotThen} ${FileExists} "$INSTDIR\uninstall.exe" ${|} ${ExitFor} ${|}
            Sleep 100
        ${Next}
        RMDir "$INSTDIR"
        Delete /REBOOTOK "$EXEPATH"
        Quit
    ${EndIf}
    ; An install for everyone is the one whose entry is in the machine's registry.
    StrCpy $Mode "user"
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != ""
    ${AndIf} $0 == $INSTDIR
        StrCpy $Mode "all"
    ${EndIf}
    ${If} $Mode == "all"
        SetShellVarContext all
        Call un.IsElevated
        ${If} $0 = 0
            System::Call 'kernel32::GetCurrentProcessId() i .r1'
            Push "$R0 /parent=$1 _?=$INSTDIR"
            Call un.RunElevated
            MessageBox MB_OK|MB_ICONSTOP "$(NoRights)" /SD IDOK
            SetErrorLevel 2
            Quit
        ${EndIf}
    ${Else}
        SetShellVarContext current
    ${EndIf}
FunctionEnd

Section "Uninstall"
    StrCpy $Trash "$INSTDIR\${TRASH_FOLDER}"
    Call un.NoRunningGame
    ; Every file moved aside before any is deleted: one in use, and all go back.
    RMDir /r "$Trash"
    StrCpy $R0 "$Trash"
    CreateDirectory "$Trash"
    !insertmacro FOR_EACH_FOLDER MAKE_FOLDER
    StrCpy $Failed ""
    !insertmacro FOR_EACH_FILE TRASH_FILE
    ${If} $Failed == ""
        ClearErrors
        RMDir /r "$Trash"
        ${IfThen} ${Errors} ${|} StrCpy $Failed "$Trash" ${|}
    ${EndIf}
    ${If} $Failed != ""
        !insertmacro FOR_EACH_FILE UNTRASH_FILE
        RMDir /r "$Trash"
        StrCpy $0 $Failed
        MessageBox MB_OK|MB_ICONSTOP "$(FileInUseUninstall)" /SD IDOK
        DetailPrint "$(NothingChanged)"
        SetErrorLevel 2
        Abort
    ${EndIf}
    StrCpy $R0 "$INSTDIR"
    !insertmacro FOR_EACH_FOLDER REMOVE_EMPTY_FOLDER
    Delete "$SMPROGRAMS\${NAME}.lnk"
    ; The list the game keeps beside itself when it may write there; a player's
    ; own list in their application data stays.
    Delete "$INSTDIR\pentolo.T10"
    ${If} $Mode == "all"
        DeleteRegKey HKLM "${UNINSTALL_KEY}"
    ${Else}
        DeleteRegKey HKCU "${UNINSTALL_KEY}"
    ${EndIf}
    ; Running where it is, the uninstaller cannot delete itself: a copy does once
    ; it has ended (or the player's process that waits for it).
    ${If} "$EXEPATH" == "$INSTDIR\uninstall.exe"
        ${GetParameters} $1
        ClearErrors
        ${GetOptions} $1 "/parent=" $2
        ${If} ${Errors}
            System::Call 'kernel32::GetCurrentProcessId() i .r2'
        ${EndIf}
        InitPluginsDir
        GetTempFileName $3
        Delete $3
        StrCpy $3 "$3.exe"
        CopyFiles /SILENT "$EXEPATH" "$3"
        Exec '"$3" /S /finish=$2 _?=$INSTDIR'
    ${Else}
        Delete "$INSTDIR\uninstall.exe"
        RMDir "$INSTDIR"
    ${EndIf}
SectionEnd
