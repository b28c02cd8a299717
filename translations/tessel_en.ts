<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ko">
<context>
    <name>tessel</name>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>새 파일(&amp;N)	Ctrl+N</source>
        <translation>&amp;New	Ctrl+N</translation>
    </message>
    <message>
        <source>새 문서를 작성합니다.
새 파일</source>
        <translation>Creates a new document.
New</translation>
    </message>
    <message>
        <source>열기(&amp;O)...	Ctrl+O</source>
        <translation>&amp;Open...	Ctrl+O</translation>
    </message>
    <message>
        <source>기존 문서를 엽니다.
열기</source>
        <translation>Opens an existing document.
Open</translation>
    </message>
    <message>
        <source>닫기(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>실행중인 문서를 닫습니다.
닫기</source>
        <translation>Closes the active document.
Close</translation>
    </message>
    <message>
        <source>저장(&amp;S)	Ctrl+S</source>
        <translation>&amp;Save	Ctrl+S</translation>
    </message>
    <message>
        <source>실행 중인 문서를 저장합니다.
저장</source>
        <translation>Saves the active document.
Save</translation>
    </message>
    <message>
        <source>다른 이름으로 저장(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>실행 중인 문서를 다른 이름으로 저장합니다.
다른 이름으로 저장</source>
        <translation>Saves the active document under a new name.
Save As</translation>
    </message>
    <message>
        <source>비트맵 파일로 저장</source>
        <translation>Save as Bitmap</translation>
    </message>
    <message>
        <source>타일을 비트맵 파일(.bmp)로 저장해 줍니다.
bmp로 저장</source>
        <translation>Saves the tiles as a bitmap file (.bmp).
Save as BMP</translation>
    </message>
    <message>
        <source>파일포맷 변경</source>
        <translation>Change File Format</translation>
    </message>
    <message>
        <source>파일포맷을 변경합니다.
파일포맷 변경</source>
        <translation>Changes the file format.
Change File Format</translation>
    </message>
    <message>
        <source>인쇄(&amp;P)...	Ctrl+P</source>
        <translation>&amp;Print...	Ctrl+P</translation>
    </message>
    <message>
        <source>실행 중인 문서를 인쇄합니다.
인쇄</source>
        <translation>Prints the active document.
Print</translation>
    </message>
    <message>
        <source>미리 보기(&amp;V)</source>
        <translation>Print Pre&amp;view</translation>
    </message>
    <message>
        <source>인쇄할 내용을 화면으로 미리 봅니다.
미리 보기</source>
        <translation>Shows on screen what will be printed.
Print Preview</translation>
    </message>
    <message>
        <source>인쇄 설정(&amp;R)...</source>
        <translation>P&amp;rint Setup...</translation>
    </message>
    <message>
        <source>프린터 및 인쇄 옵션을 바꿉니다.
인쇄 설정</source>
        <translation>Changes the printer and printing options.
Print Setup</translation>
    </message>
    <message>
        <source>최근 파일</source>
        <translation>Recent File</translation>
    </message>
    <message>
        <source>이 문서 열기</source>
        <translation>Opens this document</translation>
    </message>
    <message>
        <source>종료(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>문서를 저장할지 물어보고 응용 프로그램을 종료합니다.
종료</source>
        <translation>Quits the application, asking whether to save the documents.
Exit</translation>
    </message>
    <message>
        <source>그림파일 추가시킴</source>
        <translation>Add Picture File</translation>
    </message>
    <message>
        <source>그림화일을 타일로 추가시킵니다.
그림추가</source>
        <translation>Adds a picture file as tiles.
Add Picture</translation>
    </message>
    <message>
        <source>그림으로 타일 바꾸기...</source>
        <translation>Replace Tiles from Picture...</translation>
    </message>
    <message>
        <source>고친 그림으로 같은 번호의 타일을 바꿉니다.
그림으로 바꾸기</source>
        <translation>Replaces the tiles of the same numbers with an edited picture.
Replace from Picture</translation>
    </message>
    <message>
        <source>타일파일 추가시킴</source>
        <translation>Add Tile File</translation>
    </message>
    <message>
        <source>타일 파일을 추가시킴니다.
타일추가</source>
        <translation>Adds a tile file.
Add Tiles</translation>
    </message>
    <message>
        <source>팔렛읽어오기</source>
        <translation>Load Palette</translation>
    </message>
    <message>
        <source>팔렛을 읽어옵니다.
팔렛 읽어오기</source>
        <translation>Loads a palette.
Load Palette</translation>
    </message>
    <message>
        <source>타일 삭제</source>
        <translation>Delete Tile</translation>
    </message>
    <message>
        <source>타일 삭제
타일 삭제</source>
        <translation>Delete Tile
Delete Tile</translation>
    </message>
    <message>
        <source>타일 복제</source>
        <translation>Duplicate Tile</translation>
    </message>
    <message>
        <source>타일 복제
타일 복제</source>
        <translation>Duplicate Tile
Duplicate Tile</translation>
    </message>
    <message>
        <source>도구모음줄(&amp;T)</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>도구모음줄을 보이거나 감춥니다.
도구모음줄 전환</source>
        <translation>Shows or hides the toolbar.
Toggle Toolbar</translation>
    </message>
    <message>
        <source>상태표시줄(&amp;S)</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>상태표시줄을 보이거나 감춥니다.
상태표시줄 전환</source>
        <translation>Shows or hides the status bar.
Toggle Status Bar</translation>
    </message>
    <message>
        <source>새 창(&amp;N)</source>
        <translation>&amp;New Window</translation>
    </message>
    <message>
        <source>실행 중인 문서를 위해 또 하나의 창을 엽니다.
새 창</source>
        <translation>Opens another window for the active document.
New Window</translation>
    </message>
    <message>
        <source>계단식(&amp;C)</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>창이 겹치도록 계단식으로 배열합니다.
계단식</source>
        <translation>Arranges the windows so they overlap.
Cascade</translation>
    </message>
    <message>
        <source>바둑판식(&amp;T)</source>
        <translation>&amp;Tile</translation>
    </message>
    <message>
        <source>창을 겹치지 않도록 바둑판식으로 배열합니다.
바둑판식</source>
        <translation>Arranges the windows as tiles that do not overlap.
Tile</translation>
    </message>
    <message>
        <source>아이콘 정렬(&amp;A)</source>
        <translation>&amp;Arrange Icons</translation>
    </message>
    <message>
        <source>창의 아래쪽에 아이콘을 정렬합니다.
아이콘 정렬</source>
        <translation>Arranges the icons at the bottom of the window.
Arrange Icons</translation>
    </message>
    <message>
        <source>Brix 란??...</source>
        <translation>About Brix...</translation>
    </message>
    <message>
        <source>프로그램 정보, 버전 번호 및 저작권을 나타냅니다.
정보</source>
        <translation>Shows program information, version number and copyright.
About</translation>
    </message>
    <message>
        <source>실행 취소(&amp;U)	Ctrl+Z</source>
        <translation>&amp;Undo	Ctrl+Z</translation>
    </message>
    <message>
        <source>마지막 작업을 취소합니다.
실행 취소</source>
        <translation>Undoes the last action.
Undo</translation>
    </message>
    <message>
        <source>다시 실행(&amp;R)	Ctrl+Y</source>
        <translation>&amp;Redo	Ctrl+Y</translation>
    </message>
    <message>
        <source>취소한 작업을 다시 실행합니다.
다시 실행</source>
        <translation>Redoes the action undone.
Redo</translation>
    </message>
    <message>
        <source>파일(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>보기(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>도움말(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>명령들..</source>
        <translation>Commands..</translation>
    </message>
    <message>
        <source>창(&amp;W)</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>속성 이름</source>
        <translation>Attribute Names</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>비트 %1의 이름에 제어 문자가 있습니다.</source>
        <translation>The name of bit %1 contains a control character.</translation>
    </message>
    <message>
        <source>비트 %1의 이름이 숫자뿐입니다. 숫자는 비트 번호로 읽히므로 글자를 넣으십시오.</source>
        <translation>The name of bit %1 is only digits, which read as a bit number. Put a letter in it.</translation>
    </message>
    <message>
        <source>비트 %1의 이름이 %2자보다 깁니다.</source>
        <translation>The name of bit %1 is longer than %2 characters.</translation>
    </message>
    <message>
        <source>비트 %1의 이름 &quot;%2&quot;은(는) 이미 비트 %3의 이름입니다.</source>
        <translation>The name &quot;%2&quot; of bit %1 is already the name of bit %3.</translation>
    </message>
    <message>
        <source>속성 이름...</source>
        <translation>Attribute Names...</translation>
    </message>
    <message>
        <source>타일 속성 비트마다 이름을 붙입니다.
속성 이름</source>
        <translation>Names each bit of the tile attributes.
Attribute Names</translation>
    </message>
</context>
</TS>
