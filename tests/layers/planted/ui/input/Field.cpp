void Field::refuse() {
    m_line->setBackgroundColor(Qt::lightGray);
}
