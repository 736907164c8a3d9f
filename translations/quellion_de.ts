<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Core</name>
    <message>
        <source>&amp;Banner</source>
        <translation>&amp;Laufschrift</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>(Click on a block to change its color)</source>
        <translation>(Klicken Sie auf einen Block, um seine Farbe zu ändern)</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Ace is high in a run</source>
        <translation>Ass ist in einer Folge hoch</translation>
    </message>
    <message>
        <source>Ace is low in a run</source>
        <translation>Ass ist in einer Folge niedrig</translation>
    </message>
    <message>
        <source>Ace is worth %1 point</source>
        <translation>Ass zählt %1 Punkt</translation>
    </message>
    <message>
        <source>Ace is worth %1 points</source>
        <translation>Ass zählt %1 Punkte</translation>
    </message>
    <message>
        <source>Add It Up  -  Target:</source>
        <translation>Summe bilden  -  Ziel:</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Adjacent</source>
        <translation>Benachbart</translation>
    </message>
    <message>
        <source>Advance to next level</source>
        <translation>Weiter zum nächsten Level</translation>
    </message>
    <message>
        <source>All full - Game Over !</source>
        <translation>Alles voll – Spiel vorbei!</translation>
    </message>
    <message>
        <source>Almost Full</source>
        <translation>Fast voll</translation>
    </message>
    <message>
        <source>Automatic Quellion</source>
        <translation>Automatisches Quellion</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Bigger Mess</source>
        <translation>Größeres Chaos</translation>
    </message>
    <message>
        <source>Biggest Mess</source>
        <translation>Größtes Chaos</translation>
    </message>
    <message>
        <source>Block Quellion</source>
        <translation>Block-Quellion</translation>
    </message>
    <message>
        <source>Block Release</source>
        <translation>Block-Befreiung</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Bonus word to match</source>
        <translation>Zu bildendes Bonuswort</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Kasten</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Card Quellion</source>
        <translation>Karten-Quellion</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Zellen</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Center of Gravity:</source>
        <translation>Schwerpunkt:</translation>
    </message>
    <message>
        <source>Center Point</source>
        <translation>Zentrum</translation>
    </message>
    <message>
        <source>Click on a letter to shoot it into a target.</source>
        <translation>Klicken Sie auf einen Buchstaben, um ihn auf ein Ziel zu schießen.</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Corners</source>
        <translation>Ecken</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Diagonally</source>
        <translation>Diagonal</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Raute</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>Dictionary.com</source>
        <translation>Dictionary.com</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Downwards</source>
        <translation>Abwärts</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>Eliminate all target letters from the center field by forming words.</source>
        <translation>Entfernen Sie alle Zielbuchstaben aus dem Mittelfeld, indem Sie Wörter bilden.</translation>
    </message>
    <message>
        <source>Extended Corners</source>
        <translation>Erweiterte Ecken</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Full Gravity</source>
        <translation>Volle Schwerkraft</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Gravity Effects:</source>
        <translation>Schwerkraft:</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Highest Number:</source>
        <translation>Höchste Zahl:</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>In a line</source>
        <translation>In einer Reihe</translation>
    </message>
    <message>
        <source>Initial Level:</source>
        <translation>Anfangslevel:</translation>
    </message>
    <message>
        <source>Isolated Tiles Gravitate</source>
        <translation>Einzelne Steine wandern</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Jack, Queen, King are each worth %1 points</source>
        <translation>Bube, Dame, König zählen je %1 Punkte</translation>
    </message>
    <message>
        <source>Jack, Queen, King are worth %1, %2, %3 points</source>
        <translation>Bube, Dame, König zählen %1, %2, %3 Punkte</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Large Box</source>
        <translation>Großer Kasten</translation>
    </message>
    <message>
        <source>Large Square</source>
        <translation>Großes Quadrat</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Left to Right</source>
        <translation>Von links nach rechts</translation>
    </message>
    <message>
        <source>Limit minimum word lengths in the options menu.</source>
        <translation>Die Mindestlänge der Wörter legen Sie in den Optionen fest.</translation>
    </message>
    <message>
        <source>Line up %1 numbers into valid equation</source>
        <translation>Reihen Sie %1 Zahlen zu einer gültigen Gleichung</translation>
    </message>
    <message>
        <source>Line up at least %1 cards that will form %2</source>
        <translation>Reihen Sie mindestens %1 Karten mit der Summe %2</translation>
    </message>
    <message>
        <source>Line up at least %1 numbers that will add up to %2</source>
        <translation>Reihen Sie mindestens %1 Zahlen mit der Summe %2</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Spiel laden</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Make an arithmetic equation from %1 adjacent numbers</source>
        <translation>Bilden Sie aus %1 benachbarten Zahlen eine Rechnung</translation>
    </message>
    <message>
        <source>Make Equations</source>
        <translation>Gleichungen bilden</translation>
    </message>
    <message>
        <source>Mark Target Hot Spot</source>
        <translation>Landepunkt markieren</translation>
    </message>
    <message>
        <source>matched</source>
        <translation>gefunden</translation>
    </message>
    <message>
        <source>Math -  Target:</source>
        <translation>Mathe  -  Ziel:</translation>
    </message>
    <message>
        <source>Math Quellion</source>
        <translation>Mathe-Quellion</translation>
    </message>
    <message>
        <source>May Place Letter Targets</source>
        <translation>Buchstabenziele setzen erlaubt</translation>
    </message>
    <message>
        <source>Mid Point</source>
        <translation>Mittelpunkt</translation>
    </message>
    <message>
        <source>Minimum  Size for Automatic Quellion:</source>
        <translation>Mindestgröße für automatisches Quellion:</translation>
    </message>
    <message>
        <source>Minimum Blocks to Match:</source>
        <translation>Mindestzahl gleicher Blöcke:</translation>
    </message>
    <message>
        <source>Minimum Cards in a Run:</source>
        <translation>Mindestzahl Karten einer Folge:</translation>
    </message>
    <message>
        <source>Minimum score to advance to next level is %1</source>
        <translation>Mindestpunktzahl für das nächste Level: %1</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplikation</translation>
    </message>
    <message>
        <source>Music Volume:</source>
        <translation>Musiklautstärke:</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>New @ Ne&amp;xt Level</source>
        <translation>Neu @ nächstem &amp;Level</translation>
    </message>
    <message>
        <source>New targets are periodically added to the game field</source>
        <translation>Von Zeit zu Zeit kommen neue Ziele ins Spielfeld</translation>
    </message>
    <message>
        <source>Number of Decks:</source>
        <translation>Anzahl der Kartenspiele:</translation>
    </message>
    <message>
        <source>Number of Different Colored Blocks:</source>
        <translation>Anzahl der Blockfarben:</translation>
    </message>
    <message>
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Perimeter Morphing</source>
        <translation>Wechselnde Randsteine</translation>
    </message>
    <message>
        <source>Perimeter Ring Depth:</source>
        <translation>Anzahl der Randringe:</translation>
    </message>
    <message>
        <source>Please wait - %1</source>
        <translation>Bitte warten – %1</translation>
    </message>
    <message>
        <source>Press [F%1] for help, [F%2] for options or [F%3] to start a new game.</source>
        <translation>Drücken Sie [F%1] für die Hilfe, [F%2] für die Optionen oder [F%3] für ein neues Spiel.</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pyramide</translation>
    </message>
    <message>
        <source>Pyramid Outline</source>
        <translation>Pyramidenumriss</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>Quad Corners</source>
        <translation>Vierfach-Ecken</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>Random Line</source>
        <translation>Zufallslinie</translation>
    </message>
    <message>
        <source>Random Mess</source>
        <translation>Zufallschaos</translation>
    </message>
    <message>
        <source>Randomly Dropped Targets</source>
        <translation>Zufällig fallende Ziele</translation>
    </message>
    <message>
        <source>Remove %1 or more adjacent numbers that form the target value</source>
        <translation>Entfernen Sie %1 oder mehr benachbarte Zahlen, die den Zielwert ergeben</translation>
    </message>
    <message>
        <source>Remove %1 ro more adjacent numbers that add up to the target value</source>
        <translation>Entfernen Sie %1 oder mehr benachbarte Zahlen, deren Summe den Zielwert ergibt</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Right to Left</source>
        <translation>Von rechts nach links</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Rings</source>
        <translation>Ringe</translation>
    </message>
    <message>
        <source>Rummy</source>
        <translation>Rommé</translation>
    </message>
    <message>
        <source>Rummy Quellion</source>
        <translation>Rommé-Quellion</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Folge</translation>
    </message>
    <message>
        <source>Runs can be of any suit</source>
        <translation>Folgen dürfen Farben mischen</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Same</source>
        <translation>Satz</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>Scattered %1</source>
        <translation>Verstreut %1</translation>
    </message>
    <message>
        <source>Shoot blocks to eliminate adjacent blocks</source>
        <translation>Schießen Sie Blöcke, um benachbarte Blöcke zu entfernen</translation>
    </message>
    <message>
        <source>Shoot cards to match target value</source>
        <translation>Schießen Sie Karten, um den Zielwert zu treffen</translation>
    </message>
    <message>
        <source>Shoot letters from the inner perimeter into the target letters.</source>
        <translation>Schießen Sie Buchstaben vom inneren Rand auf die Zielbuchstaben.</translation>
    </message>
    <message>
        <source>Shoot letters to form words</source>
        <translation>Schießen Sie Buchstaben, um Wörter zu bilden</translation>
    </message>
    <message>
        <source>Small Square</source>
        <translation>Kleines Quadrat</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>Special gravitation attractor may be deposited to attract letters towards it</source>
        <translation>Ein Schwerkraftpunkt kann abgelegt werden, der Buchstaben anzieht</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Subtraktion</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Target is now %1</source>
        <translation>Das Ziel ist jetzt %1</translation>
    </message>
    <message>
        <source>Target of additions will be varied</source>
        <translation>Das Ziel der Additionen wechselt</translation>
    </message>
    <message>
        <source>Target of additions will be vary</source>
        <translation>Das Ziel der Additionen wechselt</translation>
    </message>
    <message>
        <source>Tile Size:</source>
        <translation>Steingröße:</translation>
    </message>
    <message>
        <source>Time Limit</source>
        <translation>Zeitlimit</translation>
    </message>
    <message>
        <source>Time&apos;s up - Game is Over !</source>
        <translation>Die Zeit ist um – Spiel vorbei!</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Turn gravity affects on or off</source>
        <translation>Schwerkraft ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Turn on deflections to bounce letters from target corners.</source>
        <translation>Schalten Sie Abpraller ein, damit Buchstaben von den Ecken der Ziele abprallen.</translation>
    </message>
    <message>
        <source>Turn on gravity for field-altering effects.</source>
        <translation>Schalten Sie die Schwerkraft ein, damit sich das Spielfeld verändert.</translation>
    </message>
    <message>
        <source>Turn on magnetism to make letters stick to sides of targets.</source>
        <translation>Schalten Sie den Magnetismus ein, damit Buchstaben seitlich an Zielen haften.</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Schreiben nicht möglich: %1</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Upwards</source>
        <translation>Aufwärts</translation>
    </message>
    <message>
        <source>Use bombs to blast away trouble spots.</source>
        <translation>Sprengen Sie schwierige Stellen mit Bomben frei.</translation>
    </message>
    <message>
        <source>Use Images</source>
        <translation>Bilder verwenden</translation>
    </message>
    <message>
        <source>Use Solid Colors</source>
        <translation>Volltonfarben verwenden</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Variable Target</source>
        <translation>Wechselndes Ziel</translation>
    </message>
    <message>
        <source>Visualize a target&apos;s &quot;hot spot&quot; with the Hot Spot option.</source>
        <translation>Mit der Option „Landepunkt markieren“ sehen Sie, wo ein Stein landet.</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Wild Cards Available</source>
        <translation>Joker verfügbar</translation>
    </message>
    <message>
        <source>Word Quellion</source>
        <translation>Wort-Quellion</translation>
    </message>
    <message>
        <source>Words may be formed in any direction including diagonally and backwards.</source>
        <translation>Wörter zählen in jeder Richtung, auch diagonal und rückwärts.</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>X-Cross</source>
        <translation>X-Kreuz</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>You can drop a target onto the playing field</source>
        <translation>Sie können ein Ziel auf das Spielfeld fallen lassen</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über Quellion</translation>
    </message>
    <message>
        <source>&amp;Block Quellion</source>
        <translation>&amp;Block-Quellion</translation>
    </message>
    <message>
        <source>&amp;Card Quellion</source>
        <translation>&amp;Karten-Quellion</translation>
    </message>
    <message>
        <source>&amp;Download Extras</source>
        <translation>Extras &amp;herunterladen</translation>
    </message>
    <message>
        <source>&amp;E-mail Support &amp;&amp; Suggestions</source>
        <translation>&amp;E-Mail: Hilfe &amp;&amp; Vorschläge</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Spielanleitung</translation>
    </message>
    <message>
        <source>&amp;Math Quellion</source>
        <translation>&amp;Mathe-Quellion</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Modus</translation>
    </message>
    <message>
        <source>&amp;News and New Games</source>
        <translation>&amp;Neuigkeiten und neue Spiele</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Aufgeben</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistik</translation>
    </message>
    <message>
        <source>&amp;Tip of the Day</source>
        <translation>&amp;Tipp des Tages</translation>
    </message>
    <message>
        <source>&amp;Trace</source>
        <translation>&amp;Ablaufprotokoll</translation>
    </message>
    <message>
        <source>&amp;Visit Web Site</source>
        <translation>&amp;Website besuchen</translation>
    </message>
    <message>
        <source>&amp;Word Quellion</source>
        <translation>&amp;Wort-Quellion</translation>
    </message>
    <message>
        <source>Back&amp;ground</source>
        <translation>&amp;Hintergrund</translation>
    </message>
    <message>
        <source>Block &amp;Release</source>
        <translation>Block-Be&amp;freiung</translation>
    </message>
    <message>
        <source>Change &amp;Tiles</source>
        <translation>&amp;Steine ändern</translation>
    </message>
    <message>
        <source>De&amp;bug</source>
        <translation>&amp;Fehlersuche</translation>
    </message>
    <message>
        <source>S&amp;hapes on Blocks</source>
        <translation>&amp;Formen auf Blöcken</translation>
    </message>
    <message>
        <source>Show &amp;Words</source>
        <translation>&amp;Wörter zeigen</translation>
    </message>
    <message>
        <source>Unable to write &quot;%1&quot; to %2: %3.</source>
        <translation>„%1“ kann nicht nach %2 geschrieben werden: %3.</translation>
    </message>
    <message>
        <source>%1 is not a folder name inside %2</source>
        <translation>%1 ist kein Ordnername innerhalb von %2</translation>
    </message>
    <message>
        <source>%1 is not a name inside %2</source>
        <translation>%1 ist kein Name innerhalb von %2</translation>
    </message>
    <message>
        <source>a key name may not begin with &quot;[&quot;, &quot;;&quot; or &quot;#&quot;</source>
        <translation>ein Schlüsselname darf nicht mit „[“, „;“ oder „#“ beginnen</translation>
    </message>
    <message>
        <source>a key name may not hold &quot;=&quot;</source>
        <translation>ein Schlüsselname darf kein „=“ enthalten</translation>
    </message>
    <message>
        <source>a key needs a name</source>
        <translation>ein Schlüssel braucht einen Namen</translation>
    </message>
    <message>
        <source>a section name may not hold &quot;]&quot;</source>
        <translation>ein Abschnittsname darf kein „]“ enthalten</translation>
    </message>
    <message>
        <source>A style name may not be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Ein Stilname darf nicht „.“ oder „..“ sein.</translation>
    </message>
    <message>
        <source>A style name may not hold the characters ] / \ or a control character.</source>
        <translation>Ein Stilname darf weder die Zeichen ] / \ noch Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>Cannot open the folder %1</source>
        <translation>Der Ordner %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot play %1: it holds no sound.</source>
        <translation>%1 kann nicht gespielt werden: Die Datei enthält keinen Klang.</translation>
    </message>
    <message>
        <source>Cannot play %1: it is larger than %2 MiB.</source>
        <translation>%1 kann nicht gespielt werden: Die Datei ist größer als %2 MiB.</translation>
    </message>
    <message>
        <source>Cannot play %1: it is not a regular file.</source>
        <translation>%1 kann nicht gespielt werden: Es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>Cannot play %1: not enough memory.</source>
        <translation>%1 kann nicht gespielt werden: Nicht genug Speicher.</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Cannot read %1: it is larger than %2 MiB.</source>
        <translation>%1 kann nicht gelesen werden: Die Datei ist größer als %2 MiB.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is not a regular file.</source>
        <translation>%1 kann nicht gelesen werden: Es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>Cannot read %1: not enough memory.</source>
        <translation>%1 kann nicht gelesen werden: Nicht genug Speicher.</translation>
    </message>
    <message>
        <source>%1 + %2 for the bonus word</source>
        <translation>%1 + %2 für das Bonuswort</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>%1 - click for %2</source>
        <translation>%1 – Klick für %2</translation>
    </message>
    <message>
        <source>%1 best in %2</source>
        <translation>%1 Platz in %2</translation>
    </message>
    <message>
        <source>%1 best in %2 on %3</source>
        <translation>%1 Platz in %2 auf %3</translation>
    </message>
    <message>
        <source>%1 point</source>
        <translation>%1 Punkt</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 Punkte</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1er</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>&amp;Best Scores</source>
        <translation>&amp;Bestenliste</translation>
    </message>
    <message>
        <source>aces</source>
        <translation>Asse</translation>
    </message>
    <message>
        <source>All %1 %2</source>
        <translation>Nur %1 %2</translation>
    </message>
    <message>
        <source>Best in %1</source>
        <translation>Bestwert in %1</translation>
    </message>
    <message>
        <source>Best in %1 on %2</source>
        <translation>Bestwert in %1 auf %2</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>Effects Volume:</source>
        <translation>Lautstärke der Effekte:</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Group of %1 blocks, no points</source>
        <translation>Gruppe aus %1 Blöcken, keine Punkte</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>How loud the sound effects play, over the music</source>
        <translation>Wie laut die Klangeffekte über der Musik spielen</translation>
    </message>
    <message>
        <source>jacks</source>
        <translation>Buben</translation>
    </message>
    <message>
        <source>kings</source>
        <translation>Könige</translation>
    </message>
    <message>
        <source>Line of %1 blocks</source>
        <translation>Reihe aus %1 Blöcken</translation>
    </message>
    <message>
        <source>Math</source>
        <translation>Mathe</translation>
    </message>
    <message>
        <source>Music off</source>
        <translation>Musik aus</translation>
    </message>
    <message>
        <source>Music: %1</source>
        <translation>Musik: %1</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>no music</source>
        <translation>keine Musik</translation>
    </message>
    <message>
        <source>No music: the MUSIC folder holds no tracks</source>
        <translation>Keine Musik: Der Ordner MUSIC enthält keine Stücke</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>queens</source>
        <translation>Damen</translation>
    </message>
    <message>
        <source>Run %1</source>
        <translation>Folge %1</translation>
    </message>
    <message>
        <source>Run of %1 %2</source>
        <translation>Folge in %1 %2</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Short sounds for shots, matches, a won level and the end of time</source>
        <translation>Kurze Klänge für Schüsse, Treffer, ein gewonnenes Level und das Ende der Zeit</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Klangeffekte</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>your best is %1</source>
        <translation>Ihr Bestwert ist %1</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Hinweis</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Aiming shows where the tile comes to rest, what it matches and its points</source>
        <translation>Beim Zielen zeigen, wo der Stein liegen bleibt, was er bildet und wie viele Punkte er bringt</translation>
    </message>
    <message>
        <source>Final score %1   Time %2</source>
        <translation>Endstand %1   Zeit %2</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Level %1 - %2</source>
        <translation>Level %1 - %2</translation>
    </message>
    <message>
        <source>Level %1 cleared</source>
        <translation>Level %1 geschafft</translation>
    </message>
    <message>
        <source>Next: Level %1 — %2</source>
        <translation>Weiter: Level %1 — %2</translation>
    </message>
    <message>
        <source>No shot</source>
        <translation>Kein Schuss</translation>
    </message>
    <message>
        <source>Score %1   Time %2</source>
        <translation>Punkte %1   Zeit %2</translation>
    </message>
    <message>
        <source>scores now</source>
        <translation>bringt jetzt Punkte</translation>
    </message>
    <message>
        <source>Show the Shot</source>
        <translation>Schuss zeigen</translation>
    </message>
    <message>
        <source>The field is full</source>
        <translation>Das Feld ist voll</translation>
    </message>
    <message>
        <source>Time&apos;s up</source>
        <translation>Die Zeit ist um</translation>
    </message>
</context>
<context>
    <name>Toggle</name>
    <message>
        <source>ON</source>
        <translation>AN</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
</context>
<context>
    <name>quellion::ui::AboutBox</name>
    <message>
        <source>About Quellion</source>
        <translation>Über Quellion</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>A tile-shooting puzzle of words, numbers, cards and blocks.</source>
        <translation>Ein Schießspiel mit Steinen aus Wörtern, Zahlen, Karten und Blöcken.</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Hilfe: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>quellion::ui::AimSpeech</name>
    <message>
        <source>Top shooter, column %1</source>
        <translation>Schütze oben, Spalte %1</translation>
    </message>
    <message>
        <source>Right shooter, row %1</source>
        <translation>Schütze rechts, Zeile %1</translation>
    </message>
    <message>
        <source>Bottom shooter, column %1</source>
        <translation>Schütze unten, Spalte %1</translation>
    </message>
    <message>
        <source>Left shooter, row %1</source>
        <translation>Schütze links, Zeile %1</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>Raute</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>star</source>
        <translation>Stern</translation>
    </message>
    <message>
        <source>ring</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>down triangle</source>
        <translation>umgedrehtes Dreieck</translation>
    </message>
    <message>
        <source>cross</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>block %1, %2</source>
        <translation>Block %1, %2</translation>
    </message>
    <message>
        <source>block</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Shooter at column %1, row %2</source>
        <translation>Schütze in Spalte %1, Zeile %2</translation>
    </message>
    <message>
        <source>lands at column %1, row %2</source>
        <translation>landet in Spalte %1, Zeile %2</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1, %2 Punkte</translation>
    </message>
    <message>
        <source>Play area</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Play area, nothing aimed</source>
        <translation>Spielfeld, nichts anvisiert</translation>
    </message>
</context>
<context>
    <name>quellion::ui::BestScoresDialog</name>
    <message>
        <source>Quellion - Best Scores</source>
        <translation>Quellion – Bestenliste</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Layout:</source>
        <translation>Muster:</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Helped</source>
        <translation>Mit Hilfe</translation>
    </message>
    <message>
        <source>No scores yet: they are kept from the end of each game.</source>
        <translation>Noch keine Punkte: Sie werden am Ende jedes Spiels festgehalten.</translation>
    </message>
    <message>
        <source>All layouts</source>
        <translation>Alle Muster</translation>
    </message>
    <message>
        <source>helped</source>
        <translation>mit Hilfe</translation>
    </message>
</context>
<context>
    <name>quellion::ui::ColoursDialog</name>
    <message>
        <source>Click to choose a colour</source>
        <translation>Klicken Sie, um eine Farbe zu wählen</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Top colour</source>
        <translation>Obere Farbe</translation>
    </message>
    <message>
        <source>Bottom colour</source>
        <translation>Untere Farbe</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>quellion::ui::GameEndNote</name>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Click to see the best scores</source>
        <translation>Klicken Sie, um die Bestenliste zu sehen</translation>
    </message>
    <message>
        <source>Level cleared</source>
        <translation>Level geschafft</translation>
    </message>
    <message>
        <source>Time&apos;s up</source>
        <translation>Zeit abgelaufen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Aufgegeben</translation>
    </message>
    <message>
        <source>%1 with %2 points</source>
        <translation>%1 mit %2 Punkten</translation>
    </message>
</context>
<context>
    <name>quellion::ui::GameKeeper</name>
    <message>
        <source>No game is running: there is nothing to save.</source>
        <translation>Es läuft kein Spiel: Es gibt nichts zu speichern.</translation>
    </message>
    <message>
        <source>Unable to save the game to %1</source>
        <translation>Das Spiel kann nicht in %1 gespeichert werden</translation>
    </message>
    <message>
        <source>Game saved.</source>
        <translation>Spiel gespeichert.</translation>
    </message>
    <message>
        <source>There is no saved game to load.</source>
        <translation>Es gibt kein gespeichertes Spiel zum Laden.</translation>
    </message>
    <message>
        <source>The saved game was not loaded: %1</source>
        <translation>Das gespeicherte Spiel wurde nicht geladen: %1</translation>
    </message>
    <message>
        <source>Game loaded: press P to go on.</source>
        <translation>Spiel geladen: Mit P geht es weiter.</translation>
    </message>
    <message>
        <source>End this game? Your score is %1.</source>
        <translation>Dieses Spiel beenden? Sie haben %1 Punkte.</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message>
        <source>Continue your last game?</source>
        <translation>Ihr letztes Spiel fortsetzen?</translation>
    </message>
</context>
<context>
    <name>quellion::ui::HelpPages</name>
    <message>
        <source>Word to look up:</source>
        <translation>Nachzuschlagendes Wort:</translation>
    </message>
    <message>
        <source>Please enter a word to look up.</source>
        <translation>Bitte geben Sie ein Wort zum Nachschlagen ein.</translation>
    </message>
</context>
<context>
    <name>quellion::ui::HelpWindow</name>
    <message>
        <source>Quellion Help</source>
        <translation>Quellion-Hilfe</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The help page is not installed.</source>
        <translation>Die Hilfeseite ist nicht installiert.</translation>
    </message>
</context>
<context>
    <name>quellion::ui::MainWindow</name>
    <message>
        <source>Check our website via the internet for new announcements?</source>
        <translation>Auf unserer Website im Internet nach Neuigkeiten sehen?</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Schreiben nicht möglich: %1</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
</context>
<context>
    <name>quellion::ui::NewsWindow</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>This page is not installed.</source>
        <translation>Diese Seite ist nicht installiert.</translation>
    </message>
</context>
<context>
    <name>quellion::ui::OptionsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Math</source>
        <translation>Mathe</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blöcke</translation>
    </message>
    <message>
        <source>Game Settings:</source>
        <translation>Spieleinstellungen:</translation>
    </message>
    <message>
        <source>Matching Directions:</source>
        <translation>Leserichtungen:</translation>
    </message>
    <message>
        <source>Music Volume:</source>
        <translation>Musiklautstärke:</translation>
    </message>
    <message>
        <source>Gravity Effects:</source>
        <translation>Schwerkraft:</translation>
    </message>
    <message>
        <source>Operations:</source>
        <translation>Rechenarten:</translation>
    </message>
    <message>
        <source>Type of Game:</source>
        <translation>Spielart:</translation>
    </message>
    <message>
        <source>Quellion - Options</source>
        <translation>Quellion – Optionen</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Quit first to change options</source>
        <translation>Erst aufgeben, dann Optionen ändern</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click to move centre of gravity hot spot</source>
        <translation>Klicken Sie, um den Schwerpunkt zu versetzen</translation>
    </message>
    <message>
        <source>Keep English</source>
        <translation>Englisch beibehalten</translation>
    </message>
    <message>
        <source>Show the game in English even when the system speaks another language. Takes effect at the next start.</source>
        <translation>Das Spiel auch dann auf Englisch zeigen, wenn das System eine andere Sprache spricht. Wirkt ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>Louder</source>
        <translation>Lauter</translation>
    </message>
    <message>
        <source>Quieter</source>
        <translation>Leiser</translation>
    </message>
    <message>
        <source>Select word lists</source>
        <translation>Wortlisten wählen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>Create New List</source>
        <translation>Neue Liste anlegen</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Sort by Size</source>
        <translation>Nach Länge sortieren</translation>
    </message>
    <message>
        <source>Move Words</source>
        <translation>Wörter verschieben</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Loading ...</source>
        <translation>Wird geladen ...</translation>
    </message>
    <message numerus="yes">
        <source>%n words.</source>
        <translation>
            <numerusform>%n Wort.</numerusform>
            <numerusform>%n Wörter.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sound Effects:</source>
        <translation>Klangeffekte:</translation>
    </message>
</context>
<context>
    <name>quellion::ui::PauseOverlay</name>
    <message>
        <source>Paused</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Paused — press P to go on</source>
        <translation>Pause — mit P geht es weiter</translation>
    </message>
</context>
<context>
    <name>quellion::ui::PlayOptionsPage</name>
    <message>
        <source>Ask before ending a running game</source>
        <translation>Vor dem Beenden eines laufenden Spiels fragen</translation>
    </message>
    <message>
        <source>Save a running game when the window closes</source>
        <translation>Ein laufendes Spiel beim Schließen des Fensters speichern</translation>
    </message>
    <message>
        <source>Pause when the window loses the focus or a dialog opens</source>
        <translation>Pausieren, wenn das Fenster den Fokus verliert oder ein Dialog öffnet</translation>
    </message>
</context>
<context>
    <name>quellion::ui::StatisticsDialog</name>
    <message>
        <source>Each bar is one game, the oldest of the last 100 at the left: green for a completed level, red for a game quit or out of time.</source>
        <translation>Jeder Balken ist ein Spiel, das älteste der letzten 100 links: grün für ein geschafftes Level, rot für ein aufgegebenes oder abgelaufenes Spiel.</translation>
    </message>
    <message>
        <source>Each pair of bars is one of the last 30 days, today at the right: green counts completed levels, red games quit or out of time.</source>
        <translation>Jedes Balkenpaar ist einer der letzten 30 Tage, heute rechts: grün zählt geschaffte Level, rot aufgegebene oder abgelaufene Spiele.</translation>
    </message>
    <message>
        <source>Each pair of bars is a grid size, bar n for grids of up to 5 x n cells: green counts completed levels, red games quit or out of time.</source>
        <translation>Jedes Balkenpaar ist eine Feldgröße, Balken n für Felder bis 5 x n Zellen: grün zählt geschaffte Level, rot aufgegebene oder abgelaufene Spiele.</translation>
    </message>
    <message>
        <source>Last 100</source>
        <translation>Letzte 100</translation>
    </message>
    <message>
        <source>Time Limit</source>
        <translation>Zeitlimit</translation>
    </message>
    <message>
        <source># of Tiles</source>
        <translation>Anzahl Steine</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Show By:</source>
        <translation>Anzeigen nach:</translation>
    </message>
    <message>
        <source>By Game:</source>
        <translation>Nach Spiel:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Math</source>
        <translation>Mathe</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blöcke</translation>
    </message>
    <message>
        <source>By Options:</source>
        <translation>Nach Optionen:</translation>
    </message>
    <message>
        <source># Incomplete:</source>
        <translation>Nicht geschafft:</translation>
    </message>
    <message>
        <source># Completed:</source>
        <translation>Geschafft:</translation>
    </message>
    <message>
        <source>Games Played:</source>
        <translation>Gespielt:</translation>
    </message>
    <message>
        <source>Success Rate:</source>
        <translation>Erfolgsquote:</translation>
    </message>
    <message>
        <source>Display your statistics by selecting any combination of filters.</source>
        <translation>Wählen Sie beliebige Filter, um Ihre Statistik anzuzeigen.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>%1 of them with help (an undo or a hint)</source>
        <translation>%1 davon mit Hilfe (Rückgängig oder Hinweis)</translation>
    </message>
</context>
<context>
    <name>quellion::ui::TileManager</name>
    <message>
        <source>Create New Style</source>
        <translation>Neuen Stil anlegen</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>is an image</source>
        <translation>ist ein Bild</translation>
    </message>
    <message>
        <source>is a solid color</source>
        <translation>ist eine Volltonfarbe</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Tile Manager</source>
        <translation>Steine verwalten</translation>
    </message>
    <message>
        <source>Creating New Style</source>
        <translation>Neuer Stil</translation>
    </message>
    <message>
        <source>Style Name</source>
        <translation>Name des Stils</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Randstein</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Matched</source>
        <translation>Gefunden</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>Copy image into current tile</source>
        <translation>Bild in den aktuellen Stein kopieren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Stil:</translation>
    </message>
    <message>
        <source>Tile:</source>
        <translation>Stein:</translation>
    </message>
    <message>
        <source>Tile Background:</source>
        <translation>Steinhintergrund:</translation>
    </message>
    <message>
        <source>Image must fill this square:</source>
        <translation>Das Bild muss dieses Quadrat füllen:</translation>
    </message>
    <message>
        <source>View image files ...</source>
        <translation>Bilddateien ansehen ...</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>quellion::ui::TipsDialog</name>
    <message>
        <source>Oops...</source>
        <translation>Hoppla ...</translation>
    </message>
    <message>
        <source>Show Tips at Startup</source>
        <translation>Tipps beim Start zeigen</translation>
    </message>
    <message>
        <source>Next Tip</source>
        <translation>Nächster Tipp</translation>
    </message>
    <message>
        <source>Tip of the Day</source>
        <translation>Tipp des Tages</translation>
    </message>
    <message>
        <source>Sorry, no (more) tips are available. You can disable this message by unchecking &quot;%1&quot; at the bottom of this dialog.</source>
        <translation>Leider gibt es keine (weiteren) Tipps. Sie können diese Meldung abschalten, indem Sie unten in diesem Fenster „%1“ abwählen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>quellion::ui::WindowFrame</name>
    <message>
        <source>Thinking</source>
        <translation>Rechne</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Change block texture colors and style</source>
        <translation>Farben und Stil der Steine ändern</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Shot</source>
        <translation>Schuss</translation>
    </message>
    <message>
        <source>Show the shot: where the aimed tile comes to rest and what it matches</source>
        <translation>Den Schuss zeigen: wo der anvisierte Stein liegen bleibt und was er bildet</translation>
    </message>
    <message>
        <source>Gravity on, pulling %1 (click to turn off)</source>
        <translation>Schwerkraft an, zieht nach %1 (Klick schaltet ab)</translation>
    </message>
    <message>
        <source>down</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>Gravity off (click to turn on)</source>
        <translation>Schwerkraft aus (Klick schaltet ein)</translation>
    </message>
    <message>
        <source>Magnet on (click to turn off)</source>
        <translation>Magnet an (Klick schaltet ab)</translation>
    </message>
    <message>
        <source>Magnet off (click to turn on)</source>
        <translation>Magnet aus (Klick schaltet ein)</translation>
    </message>
    <message>
        <source>Deflections on (click to turn off)</source>
        <translation>Abpraller an (Klick schaltet ab)</translation>
    </message>
    <message>
        <source>Deflections off (click to turn on)</source>
        <translation>Abpraller aus (Klick schaltet ein)</translation>
    </message>
</context>
</TS>
