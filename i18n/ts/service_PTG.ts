<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="it_IT">
<context>
    <name>CalibrationAnimation</name>
    <message>
        <source>campione in pesata</source>
        <translation>amostra em pesagem</translation>
    </message>
</context>
<context>
    <name>ControllerReset</name>
    <message>
        <source>Verificare che la macchina sia vuota, premere Sì per eseguire il reset della centralina.</source>
        <translation>Verifique se a máquina está vazia e prima Sim para reiniciar o controlador.</translation>
    </message>
</context>
<context>
    <name>ServiceWindow</name>
    <message>
        <source>La centralina è spenta, accenderla per favore!</source>
        <translation>O controlador está desligado, ligue-o, por favor!</translation>
    </message>
</context>
<context>
    <name>TCalibrazione_Linee</name>
    <message>
        <source>Calibrazione Linee</source>
        <translation>Calibração das linhas</translation>
    </message>
    <message>
        <source>Procedura Automatica</source>
        <translation>Procedimento automático</translation>
    </message>
    <message>
        <source>Inizia</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>Peso Campione</source>
        <translation>Peso amostra</translation>
    </message>
    <message>
        <source>Procedura Manuale</source>
        <translation>Procedimento manual</translation>
    </message>
    <message>
        <source>Linea</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>- N° -</source>
        <translation>- N.º -</translation>
    </message>
    <message>
        <source>- KAPPA -</source>
        <translation>- KAPPA -</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Correzione errori</source>
        <translation>Correção de erros</translation>
    </message>
    <message>
        <source>Sovrapeso</source>
        <translation>Excesso de peso</translation>
    </message>
    <message>
        <source>Sottopeso</source>
        <translation>Falta de peso</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Verificare che la macchina sia vuota, premere Sì per eseguire la calibrazione.</source>
        <translation>Verifique se a máquina está vazia e prima Sim para executar a calibração.</translation>
    </message>
    <message>
        <source>+5gr</source>
        <translation>+5g</translation>
    </message>
    <message>
        <source>+1gr</source>
        <translation>+1g</translation>
    </message>
    <message>
        <source>-1gr</source>
        <translation>-1g</translation>
    </message>
    <message>
        <source>-5gr</source>
        <translation>-5g</translation>
    </message>
</context>
<context>
    <name>TTestCelle</name>
    <message>
        <source>Test Celle</source>
        <translation>Teste das células de carga</translation>
    </message>
</context>
<context>
    <name>TTestEncoder</name>
    <message>
        <source>N. Giro</source>
        <translation>N.º volta</translation>
    </message>
    <message>
        <source>Valore</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Ultimo Errore</source>
        <translation>Último erro</translation>
    </message>
    <message>
        <source>Penultimo Errore</source>
        <translation>Penúltimo erro</translation>
    </message>
    <message>
        <source>Terzultimo Errore</source>
        <translation>Antepenúltimo erro</translation>
    </message>
    <message>
        <source>Quartultimo Errore</source>
        <translation>Quarto erro desde o fim</translation>
    </message>
    <message>
        <source>Quintultimo Errore</source>
        <translation>Quinto erro desde o fim</translation>
    </message>
    <message>
        <source>Test Encoder</source>
        <translation>Teste do encoder</translation>
    </message>
</context>
<context>
    <name>TTestMem</name>
    <message>
        <source>TEST NETTO MEMORIZZATO</source>
        <translation>TESTE LÍQUIDO MEMORIZADO</translation>
    </message>
    <message>
        <source>N. TAZZA</source>
        <translation>N.º COPO</translation>
    </message>
    <message>
        <source>TARA</source>
        <translation>TARA</translation>
    </message>
    <message>
        <source>NETTO</source>
        <translation>LÍQUIDO</translation>
    </message>
    <message>
        <source>Termine Memorizzato non accettato!</source>
        <translation>Fim do teste memorizado não aceite!</translation>
    </message>
</context>
<context>
    <name>TTestOscilloscopio</name>
    <message>
        <source>Funzione Oscilloscopio</source>
        <translation>Função osciloscópio</translation>
    </message>
    <message>
        <source>Linea in esame</source>
        <translation>Linha em exame</translation>
    </message>
    <message>
        <source>Soglia lnnesco</source>
        <translation>Limiar de disparo</translation>
    </message>
    <message>
        <source>Tazza</source>
        <translation>Copo</translation>
    </message>
    <message>
        <source>minimo</source>
        <translation>mínimo</translation>
    </message>
    <message>
        <source>massimo</source>
        <translation>máximo</translation>
    </message>
    <message>
        <source>Inizio</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>Regolazione Fase</source>
        <translation>Ajuste de fase</translation>
    </message>
    <message>
        <source>Aggiorna</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Fase Zero</source>
        <translation>Fase zero</translation>
    </message>
    <message>
        <source>Salva su File</source>
        <translation>Guardar em ficheiro</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Globale</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Finestra di lettura</source>
        <translation>Janela de leitura</translation>
    </message>
    <message>
        <source>Fuori finestra</source>
        <translation>Fora da janela</translation>
    </message>
    <message>
        <source>Attenzione! nel quadro che segue è possibile alterare il funzionamento della macchina, si vuole proseguire?</source>
        <translation>Atenção! Na janela seguinte é possível alterar o funcionamento da máquina. Deseja continuar?</translation>
    </message>
    <message>
        <source>Cattura</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>cattura</source>
        <translation>capturar</translation>
    </message>
    <message>
        <source>Ferma</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Fine funzione oscilloscopio... non eseguita!</source>
        <translation>Fim da função osciloscópio... não executado!</translation>
    </message>
    <message>
        <source>Punto di campionamento</source>
        <translation>Ponto de amostragem</translation>
    </message>
    <message>
        <source>Segnale (conteggi grezzi)</source>
        <translation>Sinal (contagens brutas)</translation>
    </message>
</context>
<context>
    <name>TTestTazzeVuote</name>
    <message>
        <source>Test Tazze Vuote</source>
        <translation>Teste de copos vazios</translation>
    </message>
    <message>
        <source>Numero Tazza</source>
        <translation>Número do copo</translation>
    </message>
    <message>
        <source>Valore</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Inizio</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Limite +/-</source>
        <translation>Limite +/-</translation>
    </message>
    <message>
        <source>gr</source>
        <translation>g</translation>
    </message>
    <message>
        <source>Questa fuzione serve a localizzare Tazze / Carrelli difettosi.</source>
        <translation>Esta função serve para localizar copos / carros defeituosos.</translation>
    </message>
    <message>
        <source>Le tazze che a vuoto si discostano oltre il limite impostato sia in </source>
        <translation>Os copos que em vazio se desviam além do limite definido, tanto em </translation>
    </message>
    <message>
        <source>positivo che in negativo saranno attivate sull&apos;uscita 1</source>
        <translation>positivo como em negativo, serão ativados na saída 1</translation>
    </message>
    <message>
        <source>Verificare che la macchina sia vuota, premere Sì per eseguire il controllo delle tazze vuote.</source>
        <translation>Verifique se a máquina está vazia e prima Sim para executar o teste de copos vazios.</translation>
    </message>
</context>
<context>
    <name>TTrasfView</name>
    <message>
        <source>Trasferimento in corso</source>
        <translation>Transferência em curso</translation>
    </message>
    <message>
        <source>%v di %m tazze</source>
        <translation>%v de %m copos</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TraceFile</name>
    <message>
        <source>Impossibile scrivere %1</source>
        <translation>Não é possível escrever %1</translation>
    </message>
</context>
<context>
    <name>Ttabtara</name>
    <message>
        <source>TABELLA TARA</source>
        <translation>TABELA DE TARAS</translation>
    </message>
    <message>
        <source>Rinfresca</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>La catena ha %1 tazze: la tabella della centralina ne contiene %2, le tazze oltre la %2 non sono mostrate.</source>
        <translation>A corrente tem %1 copos: a tabela do controlador contém %2, os copos além do %2 não são mostrados.</translation>
    </message>
    <message>
        <source>Tazza</source>
        <translation>Copo</translation>
    </message>
</context>
</TS>
