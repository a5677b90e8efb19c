# A depot routing label: the routing barcode is switched between subsets inside the data, the
# sort code uses Code 39 with a narrow ratio, and the label is printed upside down.
# barcode zbar 518 712 787 843 S-176-DE
# barcode zbar 486 872 787 1043 D12345678X01
^XA
^POI
^PW812^LL1218
^FO30,30^A0N,120,100^FD0176^FS
^FO400,40^A0N,40,40^FDD-PAK 12^FS
^FO30,180^BY2^BCN,160,N,N,N,N^FD>:D>512345678>6X>;01^FS
^FO30,380^BY2,2.0^B3N,N,120,N,N^FDS-176-DE^FS
^FO30,540^A0N,30,30^FDSERVICE 327  DE 0176^FS
^XZ
